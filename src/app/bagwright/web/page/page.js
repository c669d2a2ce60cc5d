// The page around the game: checks the browser can run it, shows the download's progress, keeps
// the data folder in IndexedDB, wakes the sound on the first touch, installs the offline cache,
// and shows what the game prints for the page (messages, the autoplay's result).
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const autoplay = new URLSearchParams(location.search).has('autoplay');
  const dataDir = '/data';

  function showMessage(text) {
    const box = $('message');
    const line = document.createElement('div');
    line.textContent = text;
    box.appendChild(line);
    box.hidden = false;
  }

  function unsupported(text) {
    $('loading').hidden = true;
    const panel = $('unsupported');
    panel.textContent = text;
    panel.hidden = false;
    document.title = 'Bagwright: ' + text;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    unsupported('This browser cannot run Bagwright: it lacks WebAssembly. ' +
                'A current Chrome, Firefox, Safari or Edge runs it.');
    return;
  }
  const probe = document.createElement('canvas');
  if (!probe.getContext('webgl') && !probe.getContext('experimental-webgl')) {
    unsupported('This browser cannot run Bagwright: it lacks WebGL (or has it turned off). ' +
                'A current Chrome, Firefox, Safari or Edge runs it.');
    return;
  }

  // ---- The data folder, kept in IndexedDB ------------------------------------------------
  // The game writes files in memory; after a frame that changed any of them the whole folder
  // goes to IndexedDB in one transaction, so what is kept is always a state the game reached.
  let keeping = true;
  let shownFingerprint = '';
  let syncing = false;
  let again = false;
  // For the page's tests: how many times the folder was kept, and its files as last kept.
  window.bagwrightPersisted = 0;
  window.bagwrightKept = '';

  function refuse(why) {
    if (!keeping) return;
    keeping = false;
    showMessage('This browser will not keep your progress (' + why + '): the game plays on, ' +
                'but nothing is saved once the page is closed.');
  }

  function fingerprint() {
    const FS = Module.FS;
    const parts = [];
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const st = FS.stat(path);
        if (FS.isDir(st.mode)) walk(path);
        else parts.push(path + ':' + st.size + ':' + st.mtime.getTime());
      }
    };
    try { walk(dataDir); } catch (e) { return ''; }
    return parts.join('|');
  }

  function persist() {
    if (!keeping) return;
    if (syncing) { again = true; return; }
    syncing = true;
    const files = shownFingerprint;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        refuse('its storage refused to save: ' + (err.message || err.name || err));
      } else {
        window.bagwrightPersisted += 1;
        window.bagwrightKept = files;
      }
      if (again) { again = false; persist(); }
    });
  }

  function persistIfChanged(force) {
    if (!Module.FS) return;
    const now = fingerprint();
    if (!force && now === shownFingerprint) return;
    shownFingerprint = now;
    persist();
  }

  // ---- Status lines for the page ----------------------------------------------------------
  const statusLines = [];
  function print(line) {
    console.log(line);
    if (line === 'continued the saved game' || line.startsWith('final scores: ')) {
      statusLines.push(line);
      $('status').textContent = statusLines.join('\n');
      if (line.startsWith('final scores: ')) {
        document.title = line;
        window.bagwrightFinished = performance.now();
      }
    }
  }
  function printErr(line) {
    console.warn(line);
    if (line.startsWith('bagwright: ')) showMessage(line.substring('bagwright: '.length));
  }

  function setProgress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) $('fill').style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])).toFixed(1) + '%';
    if (text) $('what').textContent = text.replace(/\s*\(.*\)$/, '') || 'Loading…';
  }

  // The game-over screen's deal number, as a link laid over it: (x, y) is its centre in the game
  // view's pixels from the bottom left, the view letterboxed in the canvas as the game does it.
  function showDealLink(deal, x, y, viewWidth, viewHeight) {
    const link = $('deal');
    if (!deal) { link.hidden = true; return; }
    const canvas = $('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    const left = box.left + ((canvas.width - viewWidth) / 2 + x) * scale;
    const top = box.top + ((canvas.height - viewHeight) / 2 + viewHeight - y) * scale;
    const address = new URL(location.href);
    address.search = '?deal=' + deal;
    link.href = address.pathname + address.search;
    link.textContent = 'Deal ' + deal;
    link.title = 'This deal, to play again or to send: ' + address.href;
    link.style.left = left + 'px';
    link.style.top = top + 'px';
    link.hidden = false;
  }

  window.Module = {
    showDealLink,
    canvas: $('canvas'),
    print,
    printErr,
    setStatus: setProgress,
    persistIfChanged: () => persistIfChanged(false),
    preRun: [() => {
      // SDL must never wait in the page: the browser calls each frame.
      Module.ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
      const FS = Module.FS;
      FS.mkdir(dataDir);
      try {
        FS.mount(FS.filesystems.IDBFS, {}, dataDir);
      } catch (e) {
        refuse('no IndexedDB');
        return;
      }
      Module.addRunDependency('data folder');
      FS.syncfs(true, (err) => {
        if (err) refuse('its storage cannot be opened: ' + (err.message || err.name || err));
        shownFingerprint = fingerprint();
        Module.removeRunDependency('data folder');
      });
    }],
    onRuntimeInitialized: () => {
      window.bagwrightStarted = performance.now();
      $('fill').style.width = '100%';
      if (autoplay) {
        $('what').textContent = 'The game is playing itself…';
      } else {
        $('loading').hidden = true;
      }
      // The first frame the browser shows after the game started: the title.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        window.bagwrightFirstFrame = performance.now();
      }));
    },
    onAbort: (what) => showMessage('The game stopped: ' + what),
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') persistIfChanged(true);
  });
  window.addEventListener('pagehide', () => persistIfChanged(true));

  // Browsers let sound start only from a touch, a click or a key.
  const wake = () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  };
  for (const type of ['pointerdown', 'touchend', 'keydown']) document.addEventListener(type, wake, true);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch((e) => console.warn('no offline copy: ' + e));
  }

  const script = document.createElement('script');
  script.src = 'bagwright.js';
  script.onerror = () => unsupported('The game could not be downloaded; check the connection and reload.');
  document.body.appendChild(script);
})();
