// One game per save across the browser's tabs. The tab that holds the save plays. Another tab
// that opens the game does not start it, and so never reads or writes the save: it says that
// the game is open in another tab and offers to play here. Asked, the tab that plays saves,
// stops for good and says that the game went on elsewhere, and the asking tab starts the game
// from that save. The game itself asks holds() before every write of the save.
//
// Where the browser has Web Locks, holding the save is holding the exclusive lock named after
// the save item, and the tabs ask each other over a BroadcastChannel of that name. A tab that
// gets no answer within ANSWER_MS (a holder the browser has frozen in the background, which saved
// when it was hidden) takes the lock from it, and that tab stops without writing when it wakes.
//
// Elsewhere a heartbeat in localStorage stands in for the lock: the holder writes its id and the
// time every BEAT_MS, a tab that finds no heartbeat younger than STALE_MS takes the save, and
// holds() reads the heartbeat, so a tab that has lost it cannot write even before it hears of
// it. Its limits: localStorage has no compare-and-set, so two tabs opened in the same instant may
// both start (the one whose heartbeat is read last keeps the save, the other stops at its next
// write or heartbeat); a tab whose timers the browser held back for longer than STALE_MS (long in
// the background) loses the save to a tab opened meanwhile; and a tab that ends without its page
// hide (a crash) holds the save for STALE_MS more.
(function () {
  'use strict';
  const NAME = 'railring.save';
  const HEARTBEAT = NAME + '.tab';
  // Where a tab asks for the game where there is no BroadcastChannel.
  const ASK = NAME + '.ask';
  // Set in this tab's session by the "Play here" of a tab whose game went elsewhere, which loads
  // the page anew to start from the save.
  const PLAY_HERE = 'railring.play-here';
  // Set in this tab's session while its page holds the save. A page loaded anew in the same tab
  // may find the lock not yet let go by the page before it, and waits for it up to RELOAD_MS.
  const HELD_HERE = 'railring.held-here';
  const RELOAD_MS = 2000;
  const BEAT_MS = 1000;
  const STALE_MS = 10000;
  const ANSWER_MS = 3000;
  const OPEN_ELSEWHERE = 'Railring is open in another tab';
  const GONE_ELSEWHERE = 'Railring is now playing in another tab';

  const id = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const locks = navigator.locks && typeof navigator.locks.request === 'function'
    ? navigator.locks : null;
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(NAME) : null;

  let held = false;
  // Once the game has gone to another tab, this page never holds the save again.
  let ended = false;
  let release = null;
  let beat = null;
  // The game's calls, once it runs: handOver saves and stops, stop only stops.
  let game = null;
  // Another tab asked for the game before this page's game ran.
  let askedEarly = null;

  // As the game's own lines: on the console only when the page's address has ?verbose.
  const verbose = /[?&]verbose(=(1|true)?)?(&|$)/.test(location.search);
  function log(text) { if (verbose) console.log('[info] ' + text); }

  // This tab's session storage; nothing where the browser keeps none.
  function session(name, value) {
    try {
      if (value === undefined)
        return sessionStorage.getItem(name);
      if (value === null)
        sessionStorage.removeItem(name);
      else
        sessionStorage.setItem(name, value);
    } catch (e) {}
    return null;
  }

  // The heartbeat: {id, at}, null when there is none, undefined when the storage cannot be read
  // (then no tab can tell another anything, and each holds the save).
  function readBeat() {
    let text;
    try {
      text = localStorage.getItem(HEARTBEAT);
    } catch (e) {
      return undefined;
    }
    try {
      const value = JSON.parse(text);
      return value && typeof value.id === 'string' ? value : null;
    } catch (e) {
      return null;
    }
  }
  function writeBeat(owner, at = Date.now()) {
    try {
      localStorage.setItem(HEARTBEAT, JSON.stringify({ id: owner, at }));
    } catch (e) {}
  }
  function beatIsMine() {
    const value = readBeat();
    return value === undefined || (value !== null && value.id === id);
  }
  function beatIsFree() {
    const value = readBeat();
    return value === undefined || value === null || value.id === id ||
      !(Math.abs(Date.now() - value.at) < STALE_MS);
  }

  function holds() {
    if (!held)
      return false;
    if (!locks && !beatIsMine()) {
      // Heard here first, inside one of the game's writes: the game stops right after it.
      held = false;
      setTimeout(lost, 0);
      return false;
    }
    return true;
  }

  // This tab holds the save from now on; resolves `granted`.
  function hold(granted) {
    held = true;
    session(HELD_HERE, '1');
    if (locks) {
      granted(true);
      return new Promise((resolve) => { release = resolve; });
    }
    writeBeat(id);
    beat = setInterval(() => { if (holds()) writeBeat(id); }, BEAT_MS);
    granted(true);
    return null;
  }

  // Asks for the lock; resolves true when granted, false when another tab holds it and
  // `options` ask only if it is free.
  function requestLock(options) {
    return new Promise((resolve) => {
      let mine = false;
      locks.request(NAME, options, (lock) => {
        if (!lock) {
          resolve(false);
          return null;
        }
        mine = true;
        return hold(resolve);
      }).catch(() => {
        // Taken from this tab by one that waited too long for an answer; a request given up
        // before it was granted ends here too.
        if (mine)
          lost();
      });
    });
  }

  // Holds the save at once if no tab has it.
  function tryHold() {
    if (locks) {
      const heldHere = session(HELD_HERE) === '1';
      return requestLock({ ifAvailable: true }).then((now) => {
        if (now || !heldHere)
          return now;
        const giveUp = new AbortController();
        setTimeout(() => giveUp.abort(), RELOAD_MS);
        return Promise.race([
          requestLock({ signal: giveUp.signal }),
          new Promise((resolve) => giveUp.signal.addEventListener('abort', () => resolve(held))),
        ]);
      });
    }
    if (beatIsFree())
      return new Promise((resolve) => hold(resolve));
    return Promise.resolve(false);
  }

  function ask() {
    const message = { ask: id, at: Date.now() };
    if (channel) {
      channel.postMessage(message);
      return;
    }
    try {
      localStorage.setItem(ASK, JSON.stringify(message));
    } catch (e) {}
  }

  // Asks the tab that plays for the game and holds the save once it is handed over, or once
  // that tab has not answered for ANSWER_MS.
  function take() {
    if (locks) {
      const waiting = new AbortController();
      const asked = requestLock({ signal: waiting.signal });
      ask();
      const unanswered = new Promise((resolve) => setTimeout(resolve, ANSWER_MS)).then(() => {
        if (held)
          return true;
        waiting.abort();
        log('the other tab did not answer: the game is taken from it');
        return requestLock({ steal: true });
      });
      return Promise.race([asked, unanswered]);
    }
    return new Promise((resolve) => {
      ask();
      const asked = Date.now();
      const poll = setInterval(() => {
        // The tab that played writes this tab's id into the heartbeat once it has saved.
        if (!beatIsMine() && !beatIsFree() && Date.now() - asked < ANSWER_MS)
          return;
        clearInterval(poll);
        hold(resolve);
      }, 100);
    });
  }

  // The tab `asking` asks for the game: it is saved and stopped here, and handed over.
  function handOver(asking) {
    if (!held)
      return;
    if (!game) {
      askedEarly = asking;
      return;
    }
    game.handOver();
    end();
    if (!locks)
      writeBeat(asking);
  }

  // The save was taken from this tab without asking: the game stops here without writing.
  function lost() {
    if (ended)
      return;
    held = false;
    if (game)
      game.stop();
    end();
  }

  function end() {
    held = false;
    ended = true;
    session(HELD_HERE, null);
    if (beat !== null)
      clearInterval(beat);
    beat = null;
    if (release)
      release();
    release = null;
    show(GONE_ELSEWHERE);
  }

  function heard(message) {
    if (message && typeof message.ask === 'string' && message.ask !== id)
      handOver(message.ask);
  }
  if (channel)
    channel.onmessage = (event) => heard(event.data);
  window.addEventListener('storage', (event) => {
    if (event.key === ASK && event.newValue) {
      try {
        heard(JSON.parse(event.newValue));
      } catch (e) {}
    } else if (event.key === HEARTBEAT && !locks && held && !beatIsMine()) {
      lost();
    }
  });

  // The notice over the page, and its button.
  function show(text) {
    const notice = document.getElementById('other-tab');
    document.getElementById('other-tab-text').textContent = text;
    const button = document.getElementById('other-tab-play');
    button.disabled = false;
    notice.hidden = false;
    document.body.classList.add('railring-covered');
  }
  function hide() {
    document.getElementById('other-tab').hidden = true;
    document.body.classList.remove('railring-covered');
  }

  // The game that starts after a hand-over goes on from the save, whatever the address asked.
  function keepSavedGame() {
    const url = new URL(window.location.href);
    if (!url.searchParams.has('new-game'))
      return url;
    url.searchParams.delete('new-game');
    window.history.replaceState(window.history.state, '', url);
    return url;
  }

  let playHere = null;
  document.getElementById('other-tab-play').addEventListener('click', () => {
    document.getElementById('other-tab-play').disabled = true;
    if (ended) {
      // This page's game is stopped for good: the page starts anew from the save, and takes
      // the game as it starts.
      session(PLAY_HERE, '1');
      window.location.replace(keepSavedGame().href);
      return;
    }
    if (playHere)
      playHere();
  });

  function waitForPlayer() {
    show(OPEN_ELSEWHERE);
    log('the game is open in another tab; it starts here when the player asks');
    return new Promise((resolve) => {
      playHere = () => {
        document.getElementById('other-tab-text').textContent = 'Taking the game over…';
        take().then(resolve);
      };
    });
  }

  const reloadedToPlay = session(PLAY_HERE) === '1';
  session(PLAY_HERE, null);
  const holding = (reloadedToPlay ? take() : tryHold()).then((now) => {
    if (now)
      return false;
    return waitForPlayer().then(() => true);
  });

  // The game's program waits for the save before it starts.
  Module.preRun = [].concat(Module.preRun || [], () => {
    Module.addRunDependency('railring-tab');
    holding.then((tookOver) => {
      if (tookOver || reloadedToPlay)
        keepSavedGame();
      hide();
      Module.removeRunDependency('railring-tab');
    });
  });
  // A page that is left, not kept by the browser for its back button, lets any tab take the
  // heartbeat at once, after the game's own page-hide save, which was listened to first. Should
  // the page go on after all, its next heartbeat holds the save again if no tab took it.
  Module.postRun = [].concat(Module.postRun || [], () => {
    window.addEventListener('pagehide', (event) => {
      if (!locks && held && !event.persisted && beatIsMine())
        writeBeat(id, 0);
    });
  });
  // A page shown again says at once that it still holds the save, or hears that it does not.
  const beatNow = () => {
    if (!locks && held && document.visibilityState !== 'hidden' && holds())
      writeBeat(id);
  };
  window.addEventListener('pageshow', beatNow);
  document.addEventListener('visibilitychange', beatNow);

  Module.railringTab = {
    holds: holds,
    listen: (handOverHere, stopHere) => {
      game = handOverHere ? { handOver: handOverHere, stop: stopHere } : null;
      if (game && askedEarly !== null)
        setTimeout(() => handOver(askedEarly), 0);
    },
  };
})();
