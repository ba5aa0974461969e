// While the page is still coming, the bar tells how much of the program has
// come with it: the length of the program's Base64 block read so far, of
// the length the build wrote here. On a fast line the page is whole before
// this runs, and it does nothing.
'use strict';

(function () {
  const size = Number(document.currentScript.dataset.size) || 0;

  function count() {
    if (document.readyState !== 'loading' || window.quotraPage)
      return;
    const program = document.getElementById('quotraprogram');
    const stage = document.getElementById('loadingstage');
    const bar = document.getElementById('progress');
    const received = program ? program.textContent.length : 0;
    if (size && stage && bar) {
      const fraction = Math.min(1, received / size);
      stage.textContent = `Downloading Quotra: ${Math.floor(100 * fraction)} %`;
      bar.value = fraction;
    }
    requestAnimationFrame(count);
  }

  count();
})();
