// Quotra's page: sees that the browser can run the program, downloads and
// starts it with a progress bar, says so plainly when it cannot, and gives
// screen readers the program's words (the program calls quotraPage.status and
// quotraPage.alert; desktop/web/page.cpp).
// The program's files are <name>.js and <name>.wasm beside the page, <name>
// from the script's data-program attribute ("quotra" by default). Nothing is
// stored and nothing is asked of any other site.
'use strict';

(function () {
  const script = document.currentScript;
  const program = (script && script.dataset.program) || 'quotra';
  const screen = document.getElementById('screen');
  const loading = document.getElementById('loading');
  const stage = document.getElementById('loadingstage');
  const progress = document.getElementById('progress');
  const problem = document.getElementById('problem');
  const problemtext = document.getElementById('problemtext');
  const status = document.getElementById('status');
  const alert = document.getElementById('alert');

  function setstage(text, fraction) {
    stage.textContent = text;
    if (fraction === undefined)
      progress.removeAttribute('value'); // a moving bar: how long is not known
    else
      progress.value = fraction;
  }

  function showproblem(text) {
    loading.hidden = true;
    screen.classList.remove('running');
    problemtext.textContent = text;
    problem.hidden = false;
  }

  let shown = false;
  let memory = null; // the program's WebAssembly memory
  window.quotraPage = {
    // The size of the program's heap in bytes, for the test pass's memory
    // checks: it grows and never shrinks.
    heapsize() { return memory ? memory.buffer.byteLength : 0; },
    // What the status line now says, as a screen reader hears it on the desktop.
    status(text) { status.textContent = text; },
    // The text of the error box on display, or nothing once it is closed.
    alert(text) { alert.textContent = text; },
    // The main window was closed: the program has ended.
    ended() {
      showproblem('Quotra has ended. Reload the page to start it again.');
    },
    // The main window has painted its first picture: it is on screen at the
    // next frame but one. Until then the progress bar stays.
    shown() {
      if (shown)
        return;
      shown = true;
      performance.mark('quotra-painted');
      requestAnimationFrame(() => requestAnimationFrame(() => {
        loading.hidden = true;
        screen.classList.add('running');
        // The keyboard goes to the windows at once, as on a desktop. (Qt
        // gave its canvas the focus while it was still hidden, which a
        // browser does not take.)
        const canvas = screen.querySelector('canvas');
        if (canvas)
          canvas.focus();
        performance.mark('quotra-first-frame');
      }));
    },
  };

  function haswebassembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  function haswebgl() {
    try {
      const canvas = document.createElement('canvas');
      return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  // The program's WebAssembly, with the bar showing how much has arrived.
  async function download(url) {
    const response = await fetch(url, {credentials: 'same-origin'});
    if (!response.ok)
      throw new Error(`${url}: ${response.status} ${response.statusText}`);
    // A compressed answer's length is not the length of what is read.
    const length = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length'));
    if (!length || !response.body)
      return response.arrayBuffer();
    const reader = response.body.getReader();
    const bytes = new Uint8Array(length);
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done)
        break;
      if (received + value.length > length)
        throw new Error(`${url}: longer than its length`);
      bytes.set(value, received);
      received += value.length;
      setstage(`Downloading Quotra: ${Math.floor(100 * received / length)} %`, received / length);
    }
    return bytes.buffer.slice(0, received);
  }

  function loadscript(url) {
    return new Promise((resolve, reject) => {
      const element = document.createElement('script');
      element.src = url;
      element.onload = resolve;
      element.onerror = () => reject(new Error(`${url} could not be loaded`));
      document.body.appendChild(element);
    });
  }

  async function start() {
    setstage('Downloading Quotra');
    const [wasm] = await Promise.all([download(`${program}.wasm`), loadscript(`${program}.js`)]);
    performance.mark('quotra-downloaded');
    setstage('Compiling Quotra');
    const module = await WebAssembly.compile(wasm);
    performance.mark('quotra-compiled');
    setstage('Starting Quotra');
    await window.createQtAppInstance({
      qtContainerElements: [screen],
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then((instance) => {
          memory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory) || null;
          done(instance, module);
        },
                                                      (error) => showproblem(`Quotra could not start: ${error}`));
        return {};
      },
      locateFile: (file) => file,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => showproblem(`Quotra stopped (${text}). Reload the page to start it again.`),
      // Qt's main() returns as soon as the windows are up, and the program
      // goes on in the page: only a failure code is an end.
      quit: (code) => { if (code) showproblem(`Quotra stopped (exit code ${code}). Reload the page to start it again.`); },
    });
  }

  if (!haswebassembly()) {
    showproblem('This browser cannot run WebAssembly, which Quotra needs. Open the page in a current ' +
                'Firefox, Chrome, Edge or Safari, or install Quotra on your computer.');
  } else if (!haswebgl()) {
    showproblem('Quotra draws its windows with WebGL, which this browser has turned off or cannot use. ' +
                'Turn on WebGL (or hardware acceleration) in the browser\'s settings and reload the page, ' +
                'or install Quotra on your computer.');
  } else {
    start().catch((error) => showproblem(`Quotra could not be loaded: ${error.message || error}. ` +
                                         'Reload the page to try again.'));
  }
})();
