//# allFunctionsCalledOnLoad
// Quotra's page: starts the program that came inside it, says so plainly
// when the browser cannot run it, and keeps the windows whole on any
// screen: scaled down as a whole where the page is narrower than they are.
// The program (webui/) binds itself to the page's elements and calls
// quotraPage.shown() and .ended(). Nothing is stored and nothing is asked of
// any other site. Most functions here run as the page starts: the hint on
// the first line has Chromium compile them all with the script.
'use strict';

(function () {
  const desk = document.getElementById('desk');
  const room = document.getElementById('deskroom');
  const loading = document.getElementById('loading');
  const stage = document.getElementById('loadingstage');
  const progress = document.getElementById('progress');
  const problem = document.getElementById('problem');
  const problemtext = document.getElementById('problemtext');

  function setstage(text, fraction) {
    stage.textContent = text;
    progress.value = fraction;
  }

  function showproblem(text) {
    loading.hidden = true;
    room.hidden = true;
    problemtext.textContent = text;
    problem.hidden = false;
  }

  let memory = null; // the program's WebAssembly memory
  let settle = null;   // the program's settling of its windows (settlelater)
  let settling = false;

  // Whether the page's style sheet has come whole and applies (its last
  // rule sets this): a window without it would half work, unstyled. This
  // script runs only after the browser has loaded the sheet or given up.
  function styled() {
    return getComputedStyle(document.documentElement).getPropertyValue('--quotrastyled').trim() === '1';
  }

  function haswebassembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.Module === 'function';
  }

  // The program's WebAssembly from its block, in hexadecimal, which is then
  // taken out of the page.
  function programbytes() {
    const block = document.getElementById('quotraprogram');
    const text = block.textContent.trim();
    block.remove();
    if (typeof Uint8Array.fromHex === 'function')
      return Uint8Array.fromHex(text);
    const bytes = new Uint8Array(text.length / 2);
    for (let i = 0; i < bytes.length; ++i)
      bytes[i] = parseInt(text.substr(2 * i, 2), 16);
    return bytes;
  }

  // The status area is drawn again as each of the page's fonts that is still
  // to come arrives (or fails), before the next frame: the font set's own
  // "loadingdone" comes only after the browser has drawn the page once with
  // the font it had.
  function watchfonts(fontcame) {
    document.fonts.forEach((face) => {
      if (face.status !== 'loaded')
        face.loaded.then(fontcame, fontcame);
    });
  }

  // All of it at once, before the page's first frame: compiled (a few
  // dozen kilobytes take a millisecond or two), started, and the windows
  // bound and reset.
  function start() {
    setstage('Downloading Quotra: 100 %', 1);
    const module = new WebAssembly.Module(programbytes());
    // The runtime's object is this one, the program's functions added to it.
    const program = {
      instantiateWasm(imports, done) {
        const instance = new WebAssembly.Instance(module, imports);
        memory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory) || null;
        done(instance, module);
        return instance.exports;
      },
      onRuntimeInitialized: () => {
        settle = program.quotrasettle;
        program.quotrastart();
        watchfonts(program.quotrafontcame);
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => showproblem(`Quotra stopped (${text}). Reload the page to start it again.`),
    };
    window.createQuotra(program);
  }

  // The windows at their own size where they fit. On a phone's screen (one
  // narrower than they are, or a touch screen, where pinching is the zoom)
  // they are scaled down to the page's width (from 320 CSS pixels on);
  // elsewhere a page narrower than they are is a narrow or zoomed browser
  // window: they keep their size, zoomed as the user asked, and the page
  // scrolls. Never scaled up. In the middle of the page, at whole pixels: a
  // window half a pixel off would blur its text. Measured once they are
  // laid out, which their first frame needs anyway.
  let deskwidth = 0, deskheight = 0, scale = 1;
  const touch = matchMedia('(pointer: coarse)');
  function phone() {
    return touch.matches || screen.width < deskwidth + 8;
  }
  const zoomcounted = typeof ResizeObserverEntry === 'function' &&
    'devicePixelContentBoxSize' in ResizeObserverEntry.prototype;
  // While a phone's keyboard is up, the part of the main window that typing
  // needs (from the first input field down to the status line and "solve")
  // stays in the part of the page the keyboard leaves seen: the keyboard
  // either makes the page shorter (as the page asks, interactive-widget) or
  // lies over it, and then only the visual viewport is shorter. Up is when
  // the page seen is much shorter than it has been at this width; the top
  // and bottom of that part, in the desk's own pixels, are measured once.
  const view = window.visualViewport;
  let tallest = 0, tallestwidth = 0, needtop = 0, needbottom = 0;
  function seen() {
    const height = view ? Math.min(window.innerHeight, view.height) : window.innerHeight;
    const top = view ? view.pageTop : window.scrollY;
    if (window.innerWidth !== tallestwidth) {
      tallestwidth = window.innerWidth;
      tallest = 0;
    }
    tallest = Math.max(tallest, height);
    return {height, top, keyboard: phone() && height < tallest - 120};
  }
  function measureneed() {
    const top = desk.getBoundingClientRect().top;
    const parts = ['aedit', 'msgbox', 'gobtn'].map((id) => document.getElementById(id).getBoundingClientRect());
    needtop = (Math.min(...parts.map((r) => r.top)) - top) / scale;
    needbottom = (Math.max(...parts.map((r) => r.bottom)) - top) / scale;
  }
  function fit() {
    if (!deskwidth) {
      deskwidth = desk.offsetWidth;
      deskheight = desk.offsetHeight;
      measureneed();
    }
    const page = document.documentElement;
    scale = phone() ? Math.min(1, (page.clientWidth - 8) / deskwidth) : 1;
    place();
    // Read only once the windows are as wide as the page: wider, they make
    // a phone's browser zoom the page out, and its height taller.
    const part = seen();
    let top = Math.max(8, Math.floor((window.innerHeight - deskheight * scale - 40) / 2));
    if (part.keyboard) {
      if (deskheight * scale + 8 <= part.height) {
        top = Math.floor(part.top + (part.height - deskheight * scale) / 2);
      } else {
        scale = Math.min(scale, (part.height - 8) / (needbottom - needtop));
        place();
        top = Math.floor(part.top + 4 - needtop * scale);
      }
    }
    room.style.marginTop = `${top}px`;
  }
  // The windows at the scale, across the middle of the page.
  function place() {
    const page = document.documentElement;
    const width = Math.floor(deskwidth * scale), height = Math.floor(deskheight * scale);
    desk.style.transform = scale < 1 ? `scale(${scale})` : '';
    room.style.width = `${width}px`;
    room.style.height = `${height}px`;
    room.style.marginLeft = `${Math.max(4, Math.floor((page.clientWidth - width) / 2))}px`;
  }
  window.addEventListener('resize', fit);
  if (view) {
    view.addEventListener('resize', fit);
    // The browser may move the part seen itself, to show the field typed
    // into: the windows follow only where that part of them went out of it.
    view.addEventListener('scroll', () => {
      if (!seen().keyboard)
        return;
      const top = desk.getBoundingClientRect().top;
      if (top + needtop * scale < view.offsetTop - 1 || top + needbottom * scale > view.offsetTop + view.height + 1)
        fit();
    });
  }

  window.quotraPage = {
    // The size of the program's heap in bytes, for the test pass's memory
    // checks: it grows and never shrinks.
    heapsize() { return memory ? memory.buffer.byteLength : 0; },
    // How much the windows are scaled down (1 where they fit): the status
    // area draws its picture for the screen pixels it then covers. Set by
    // the page's own resize listener, which runs before the program's.
    scale() { return scale; },
    // How much the browser zooms the page without counting it in the device
    // pixel ratio, as WebKit (Safari's engine) does: its window's width over
    // the page's, at least 1. Chromium and Firefox count zoom in the ratio;
    // they alone measure a canvas in the screen's pixels, which tells them
    // apart, and for them it is 1.
    unseenzoom() {
      if (zoomcounted)
        return 1;
      return window.innerWidth > 0 ? Math.max(1, window.outerWidth / window.innerWidth) : 1;
    },
    // The windows are bound, and reset next: on screen at the next frame.
    // Laid out here as they will be drawn, so that the reset's reads of
    // their style and its focus find nothing left to do.
    shown() {
      loading.hidden = true;
      room.hidden = false;
      desk.classList.remove('starting');
      fit();
      performance.mark('quotra-shown');
      requestAnimationFrame(() => requestAnimationFrame(() => performance.mark('quotra-first-frame')));
    },
    // The program settles its windows (what leaves the accessibility tree
    // as a window opens or closes) a moment after the focus's move: two
    // frames on, once the browser has told assistive technology of the move
    // (it tells in batches, a frame at a time), and not before a third of a
    // second, by which a screen reader has taken it in. A reader that is
    // told first that the element it is at has gone, and of the new focus
    // only then, announces nothing. In a page out of sight, with no frames,
    // in a second and a half.
    settlelater() {
      if (settling)
        return;
      settling = true;
      let frames = false, waited = false;
      const run = () => {
        if (settling && settle) {
          settling = false;
          settle();
        }
      };
      requestAnimationFrame(() => requestAnimationFrame(() => { frames = true; if (waited) run(); }));
      setTimeout(() => { waited = true; if (frames) run(); }, 330);
      setTimeout(run, 1500);
    },
    // The main window was closed: the program has ended.
    ended() {
      showproblem('Quotra has ended. Reload the page to start it again.');
    },
  };

  if (!styled()) {
    showproblem('Quotra could not start: its style sheet (quotra-page.css) did not arrive whole. ' +
                'Reload the page to try again.');
  } else if (!haswebassembly()) {
    showproblem('This browser cannot run WebAssembly, which Quotra needs. Open the page in a current ' +
                'Firefox, Chrome, Edge or Safari, or install Quotra on your computer.');
  } else {
    try {
      start();
    } catch (error) {
      showproblem(`Quotra could not start: ${error.message || error}. Reload the page to try again.`);
    }
  }
})();
