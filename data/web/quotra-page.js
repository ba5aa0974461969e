// Quotra's page: downloads and starts the program with a progress bar, says
// so plainly when the browser cannot run it, and keeps the windows whole on
// any screen: scaled down as a whole where the page is narrower than they
// are. The program (webui/) binds itself to the page's elements and calls
// quotraPage.shown() and .ended(). Nothing is stored and nothing is asked of
// any other site.
'use strict';

(function () {
  const script = document.currentScript;
  const size = Number(script.dataset.size) || 0; // quotra.wasm's length, as built
  const desk = document.getElementById('desk');
  const room = document.getElementById('deskroom');
  const loading = document.getElementById('loading');
  const stage = document.getElementById('loadingstage');
  const progress = document.getElementById('progress');
  const problem = document.getElementById('problem');
  const problemtext = document.getElementById('problemtext');

  function setstage(text, fraction) {
    stage.textContent = text;
    if (fraction === undefined)
      progress.removeAttribute('value'); // a moving bar: how long is not known
    else
      progress.value = fraction;
  }

  function showproblem(text) {
    loading.hidden = true;
    room.hidden = true;
    problemtext.textContent = text;
    problem.hidden = false;
  }

  let memory = null; // the program's WebAssembly memory

  function haswebassembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  // The program's WebAssembly, compiled as it arrives, with the bar showing
  // how much has: of the length the build wrote into the page, since a
  // compressed answer's own length is not that of what is read.
  async function compile(url) {
    const response = await fetch(url, {credentials: 'same-origin'});
    if (!response.ok)
      throw new Error(`${url}: ${response.status} ${response.statusText}`);
    if (!size || !response.body || typeof WebAssembly.compileStreaming !== 'function')
      return WebAssembly.compile(await response.arrayBuffer());
    const [counted, compiled] = response.body.tee();
    // A failed download is told by the compiling half.
    count(counted.getReader()).catch(() => {});
    return WebAssembly.compileStreaming(new Response(compiled, {headers: {'Content-Type': 'application/wasm'}}));
  }

  async function count(reader) {
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done)
        return;
      received += value.length;
      setstage(`Downloading Quotra: ${Math.min(100, Math.floor(100 * received / size))} %`, Math.min(1, received / size));
    }
  }

  async function start() {
    setstage('Downloading Quotra');
    const [module] = await Promise.all([compile('quotra.wasm'), document.fonts.load('17px "Quotra Sans"')]);
    setstage('Starting Quotra');
    await window.createQuotra({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then((instance) => {
          memory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory) || null;
          done(instance, module);
        }, (error) => showproblem(`Quotra could not start: ${error}`));
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => showproblem(`Quotra stopped (${text}). Reload the page to start it again.`),
    });
  }

  // The program first: it downloads and compiles while the page lays out.
  if (!haswebassembly()) {
    showproblem('This browser cannot run WebAssembly, which Quotra needs. Open the page in a current ' +
                'Firefox, Chrome, Edge or Safari, or install Quotra on your computer.');
  } else {
    start().catch((error) => showproblem(`Quotra could not be loaded: ${error.message || error}. ` +
                                         'Reload the page to try again.'));
  }

  // The windows at their own size where they fit, else scaled down to the
  // page's width (from 320 CSS pixels on); never up. In the middle of the
  // page, at whole pixels: a window half a pixel off would blur its text.
  const deskwidth = desk.offsetWidth, deskheight = desk.offsetHeight;
  function fit() {
    const page = document.documentElement;
    const scale = Math.min(1, (page.clientWidth - 8) / deskwidth);
    const width = Math.floor(deskwidth * scale), height = Math.floor(deskheight * scale);
    desk.style.transform = scale < 1 ? `scale(${scale})` : '';
    room.style.width = `${width}px`;
    room.style.height = `${height}px`;
    room.style.marginLeft = `${Math.max(4, Math.floor((page.clientWidth - width) / 2))}px`;
    room.style.marginTop = `${Math.max(8, Math.floor((window.innerHeight - height - 40) / 2))}px`;
  }
  fit();
  window.addEventListener('resize', fit);

  window.quotraPage = {
    // The size of the program's heap in bytes, for the test pass's memory
    // checks: it grows and never shrinks.
    heapsize() { return memory ? memory.buffer.byteLength : 0; },
    // The windows are bound and reset: on screen at the next frame.
    shown() {
      loading.hidden = true;
      desk.classList.remove('starting');
      performance.mark('quotra-shown');
      requestAnimationFrame(() => requestAnimationFrame(() => performance.mark('quotra-first-frame')));
    },
    // The main window was closed: the program has ended.
    ended() {
      showproblem('Quotra has ended. Reload the page to start it again.');
    },
  };

})();
