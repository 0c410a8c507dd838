// What the browser keeps of the game: the service worker's copy of the page (sw.js), which lets
// it start with no network and brings in each new build whole, a short notice when a new build
// is ready, and the request that the browser keep the page's storage, where the save lives.
(function () {
  'use strict';
  // As the game's own lines: on the console only when the page's address has ?verbose.
  const verbose = /[?&]verbose(=(1|true)?)?(&|$)/.test(location.search);
  function log(text) { if (verbose) console.log('[info] ' + text); }

  // A build taken over by a new one keeps playing until the player restarts it.
  function offerRestart() {
    const notice = document.getElementById('new-version');
    if (!notice.hidden)
      return;
    document.getElementById('new-version-restart').addEventListener('click', () => {
      // The page saves as it is left.
      window.location.reload();
    });
    notice.hidden = false;
  }

  // An install that fails (a file of the new build could not be fetched) leaves the build that
  // runs in charge; the next load tries again.
  const watched = new WeakSet();
  function watchInstall(worker) {
    if (!worker || watched.has(worker))
      return;
    watched.add(worker);
    let installed = false;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed') {
        installed = true;
        log(navigator.serviceWorker.controller ? 'a new version of the game is kept whole'
                                               : 'the game is kept for play with no network');
      } else if (worker.state === 'redundant' && !installed) {
        log('a new version of the game could not be fetched whole; this one plays on, and the ' +
            'next load tries again');
      }
    });
  }

  if ('serviceWorker' in navigator) {
    // A page that a worker answered runs a build it kept; a new worker taking the page over
    // has brought in another.
    const updating = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (updating)
        offerRestart();
    });
    window.addEventListener('load', () => {
      // The worker's own file always comes past the HTTP cache, so a new build is seen at once.
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
        .then((registration) => {
          watchInstall(registration.installing);
          registration.addEventListener('updatefound', () => watchInstall(registration.installing));
          if (updating) {
            registration.update().catch(
              (e) => log('no new version of the game could be looked for: ' + e));
          }
        })
        .catch((e) => log('no offline copy of the game: ' + e));
    });
  }

  // Some browsers clear a site's storage after days without a visit or when space runs short,
  // unless the site asked them to keep it; asked once the player has played, the browser can
  // tell a page that matters to them.
  function keepStorage() {
    window.removeEventListener('pointerup', keepStorage, true);
    window.removeEventListener('keyup', keepStorage, true);
    if (!navigator.storage || typeof navigator.storage.persist !== 'function')
      return;
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((kept) => log(kept ? 'the browser keeps the saved game\'s storage'
                               : 'the browser may clear the saved game\'s storage when it runs short'))
      .catch((e) => log('the browser cannot be asked to keep the saved game\'s storage: ' + e));
  }
  window.addEventListener('pointerup', keepStorage, true);
  window.addEventListener('keyup', keepStorage, true);
})();
