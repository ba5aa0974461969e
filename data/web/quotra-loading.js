// While the page is still coming, the bar tells how much of it has come:
// the page's head and windows, then the program's block and the two
// scripts after it, each as long as the build wrote here. The page's start
// (quotra-page.js, the last of them) sets 100 % and takes over; until it
// has, this watches for what keeps it from starting and says so:
// - the page ended before its end came (a cut or a reset connection);
// - the page came whole, but its scripts did not run (a host's own
//   Content-Security-Policy forbids them) or failed;
// - nothing more has come for a while (a stalled connection), which is said
//   until more comes.
'use strict';

(function () {
  const sizes = document.currentScript.dataset;
  const head = Number(sizes.head) || 0;
  const parts = [Number(sizes.program) || 0, Number(sizes.runtime) || 0, Number(sizes.page) || 0];
  const whole = head + parts.reduce((sum, size) => sum + size, 0);
  const STALLED = 10000; // ms with nothing more come

  const element = (id) => document.getElementById(id);
  let refused = false;
  document.addEventListener('securitypolicyviolation', (event) => {
    if (/^script-src/.test(event.effectiveDirective))
      refused = true;
  });
  let failure = '';
  window.addEventListener('error', (event) => {
    if (!failure)
      failure = event.message || String(event.error);
  });

  function started() {
    return Boolean(window.quotraPage);
  }

  // The characters of the page come so far, and whether the scripts after
  // the program block are all here.
  function received() {
    const program = element('quotraprogram');
    if (!program)
      return [0, false];
    const scripts = [program];
    for (let next = program.nextElementSibling; next && scripts.length < parts.length; next = next.nextElementSibling) {
      if (next.localName === 'script')
        scripts.push(next);
    }
    let count = head, complete = scripts.length === parts.length;
    scripts.forEach((script, i) => {
      const length = script.textContent.length;
      count += Math.min(length, parts[i]);
      complete = complete && length >= parts[i];
    });
    return [count, complete];
  }

  function percent(count) {
    return whole ? Math.floor(100 * Math.min(1, count / whole)) : 0;
  }

  function say(text) {
    const loading = element('loading'), problem = element('problem'), problemtext = element('problemtext');
    if (!problem || !problemtext)
      return;
    if (loading)
      loading.hidden = true;
    if (problemtext.textContent !== text)
      problemtext.textContent = text;
    problem.hidden = false;
  }

  function unsay() {
    const loading = element('loading'), problem = element('problem');
    if (problem && !problem.hidden) {
      problem.hidden = true;
      if (loading)
        loading.hidden = false;
    }
  }

  // Why a page that is no longer loading has not started.
  function whynot(count, complete) {
    if (!complete) {
      return `Only part of Quotra arrived (${percent(count)} %): the connection ended before the page did. ` +
             'Reload the page to try again.';
    }
    if (failure && !refused)
      return `Quotra could not start: ${failure}. Reload the page to try again.`;
    return 'Quotra cannot start here: this site does not let the page run the scripts inside it (the host ' +
           'sends a Content-Security-Policy of its own). If the site is yours, let the host send this page ' +
           'without that header (README.txt says how); otherwise install Quotra on your computer.';
  }

  // Whether to go on watching.
  let last = -1, since = performance.now();
  function check() {
    if (started())
      return false;
    const [count, complete] = received();
    if (document.readyState !== 'loading') {
      // The page script runs as soon as it has come: once the page is
      // parsed, a start that has not happened will not.
      say(whynot(count, complete));
      return false;
    }
    const now = performance.now();
    if (count !== last) {
      last = count;
      since = now;
      unsay();
    } else if (now - since > STALLED) {
      say(`The download of Quotra has stopped at ${percent(count)} %: nothing more has come for over ` +
          `${STALLED / 1000} seconds. Check the connection, or reload the page to try again.`);
    }
    // This script says better than the style sheet's timed sentence can.
    const late = element('loadinglate');
    if (late)
      late.remove();
    const stage = element('loadingstage'), bar = element('progress');
    if (stage && bar && whole) {
      const text = `Downloading Quotra: ${percent(count)} %`;
      if (stage.textContent !== text)
        stage.textContent = text;
      bar.value = Math.min(1, count / whole);
    }
    return true;
  }

  // Five times a second, from a moment on: a page that comes at once has
  // started before the first look, and nothing here has drawn a frame or
  // held its parsing up.
  const timer = setInterval(() => {
    if (!check())
      clearInterval(timer);
  }, 200);
  document.addEventListener('DOMContentLoaded', () => setTimeout(check));
})();
