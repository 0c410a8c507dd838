// Plays the browser build in headless Chromium with a phone's screen and touch: it loads and
// draws, a tap buys a carriage, the reduced-motion switch follows the browser's preference
// until the player sets it, a held finger drives, a tap drives once the pause panel says so and
// shows the rules, a hidden page saves (and its sound stops) and a reload resumes, a corrupt
// stored save starts a new game, the level list opens and a replay leaves the save as it was
// but for the records, a full or refused storage plays on unsaved and says so, two tabs play one
// save in turn, a new build comes in whole through a caching host, the page starts again with
// no network, and the console shows only errors unless the page asks for ?verbose.
//
// Usage: node web/test/browser-test.mjs [--perf] [--update-screenshots]
//   RAILRING_WEB_SITE  the built page (default build/web)
//   RAILRING_CHROMIUM  the browser to drive (default: chromium on PATH)
//   RAILRING_WEB_TRACE set: every console line of the page is printed as it comes
// --perf also plays 60 s by itself, with the still objects' picture kept between frames and
// without, and prints the page's frame times and what its frames asked of the GPU.
// The Node.js and Chromium it needs are named in package.json's "engines".
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { decodePng } from './png.mjs';
import { loadDriver } from './requirements.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// Node.js and Chromium are checked against package.json before the driver loads.
const { chromium, executablePath } = await loadDriver(root);
const site = path.resolve(process.env.RAILRING_WEB_SITE || path.join(root, 'build/web'));
// The pictures go beside the build, so that a test run leaves the work tree as it was; with
// --update-screenshots they replace the ones docs/screenshots shows.
const shots = process.argv.includes('--update-screenshots')
  ? path.join(root, 'docs/screenshots')
  : path.join(path.dirname(site), 'web-screenshots');
const measurePerf = process.argv.includes('--perf');
// Only the bound of a wait that failed; every wait ends as soon as its signal comes.
const DEADLINE_MS = 180_000;
const SAVE_ITEM = 'railring.save';
const CORRUPT_ITEM = 'railring.save.corrupt';

// Serves the site on a free port of 127.0.0.1; resolves to the server and its address.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                     '--directory', site],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /port (\d+)/.exec(out);
      if (match)
        resolve({ server, url: `http://127.0.0.1:${match[1]}/` });
    });
    server.stderr.on('data', () => {});
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code}): ${out}`)));
  });
}

async function until(what, check) {
  const end = Date.now() + DEADLINE_MS;
  for (;;) {
    const value = await check();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok)
    failures += 1;
}

// The page's console lines and uncaught errors, kept for the whole run.
class PageLog {
  constructor(page) {
    this.lines = [];
    this.thrown = [];
    page.on('console', (m) => {
      this.lines.push({ type: m.type(), text: m.text() });
      if (process.env.RAILRING_WEB_TRACE)
        console.log(`page ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.thrown.push(String(e)));
  }
  mark() { return this.lines.length; }
  since(mark) { return this.lines.slice(mark); }
  waitFor(pattern, mark = 0) {
    return until(`a console line ${pattern}`,
                 () => this.lines.slice(mark).find((l) => pattern.test(l.text)));
  }
}

const dump = async (page) => JSON.parse(await page.evaluate(() => window.railringDumpSave()));
const train = (save) => (save.TrainData ? JSON.parse(save.TrainData) : null);

// Hides the page as a phone does when another app comes up: it saves there and then.
async function hideAndDump(page, log) {
  const mark = log.mark();
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  await log.waitFor(/the page is hidden/, mark);
  return dump(page);
}
// A page shown again brings the game back paused, as a phone app comes back from the
// background: Escape, the phone's back, lets it go on.
async function show(page, log) {
  const mark = log.mark();
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow')));
  await log.waitFor(/the page is shown again/, mark);
  await page.keyboard.press('Escape');
}

// The address with ?verbose added: the checks wait on the game's information lines, which the
// console shows only then.
function verbose(url) {
  return url.includes('?') ? url.replace('?', '?verbose&') : url.replace(/(#|$)/, '?verbose$1');
}

async function open(page, log, url) {
  const mark = log.mark();
  await page.goto(verbose(url));
  const line = await log.waitFor(/first frame drawn/, mark);
  await until('the page functions', () => page.evaluate(() => !!window.railringControls));
  return line;
}

function centre(rect) { return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 }; }

// What a screenshot shows inside a rectangle in CSS pixels: its number of colours.
function coloursIn(png, rect, scale) {
  const seen = new Set();
  for (let y = Math.floor(rect.y * scale); y < Math.floor((rect.y + rect.height) * scale); ++y)
    for (let x = Math.floor(rect.x * scale); x < Math.floor((rect.x + rect.width) * scale); ++x)
      if (x >= 0 && y >= 0 && x < png.width && y < png.height)
        seen.add(png.at(x, y));
  return seen.size;
}

async function screenshot(page, name) {
  const file = path.join(shots, `web-${name}.png`);
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

// Sends one touch event of fingers as {x, y, id}: those pressed or moved, or those lifted (an
// end with none lifts every finger).
async function touch(cdp, type, fingers) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: fingers });
}

function sizes() {
  for (const name of ['index.wasm', 'index.data', 'index.js']) {
    const bytes = fs.readFileSync(path.join(site, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`size ${name}: ${bytes.length} bytes, ${gz} gzipped`);
  }
}

async function frameTimes(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const deltas = [];
    let last = performance.now();
    const end = last + ms;
    function step(now) {
      deltas.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(step);
      else resolve(deltas);
    }
    requestAnimationFrame(step);
  }), seconds * 1000);
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// The page's storage made to fail as browsers make it: "#storage-full" in the address leaves no
// room, so a setItem that needs more room than its item had throws QuotaExceededError (a smaller
// one lands); "#storage-refused" makes localStorage itself throw SecurityError, as private modes
// do. The test switches these through window.railringTestStorage, where `noWrite` makes every
// setItem throw QuotaExceededError, and reads the real storage through its `real`.
function failingStorage() {
  const real = window.localStorage;
  const setItem = Storage.prototype.setItem;
  const state = {
    full: location.hash.includes('storage-full'),
    noWrite: false,
    refused: location.hash.includes('storage-refused'),
    real,
    // The save as the page found it, before the game could write.
    initial: real.getItem('railring.save'),
  };
  window.railringTestStorage = state;
  Storage.prototype.setItem = function (name, value) {
    const had = real.getItem(name);
    const more = String(value).length > (had === null ? -name.length : had.length);
    if (state.noWrite || (state.full && more))
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    return setItem.call(this, name, value);
  };
  Object.defineProperty(window, 'localStorage', {
    configurable: true,
    get() {
      if (state.refused)
        throw new DOMException('Access is denied for this document.', 'SecurityError');
      return real;
    },
  });
}

const NOT_SAVING = 'Progress is not being saved';
const notice = (page) => page.evaluate(() => window.railringNotice());
const realItem = (page, item) =>
  page.evaluate((name) => window.railringTestStorage.real.getItem(name), item);
const setStorage = (page, what) =>
  page.evaluate((w) => Object.assign(window.railringTestStorage, w), what);

// A full store and a refused one: the game plays on and says that progress is not being saved
// until a save lands; a hidden page says it saved only when it did; a new game asked for with
// the store full keeps the old game and tells the player so.
async function storageCases(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  await context.addInitScript(failingStorage);
  try {
    const page = await context.newPage();
    const log = new PageLog(page);

    // Storage refused from the start: a new game plays unsaved, says so, and saves once it can.
    await open(page, log, `${url}index.html?new-game&autoplay=full&seed=7#storage-refused`);
    check(await until('the not-saving notice', async () => (await notice(page)) === NOT_SAVING),
          `with localStorage refused the notice says "${await notice(page)}"`);
    await screenshot(page, 'not-saving');
    const refusedMark = log.mark();
    const unsaved = await hideAndDump(page, log);
    const hidden = log.since(refusedMark).filter((l) => /the page is hidden/.test(l.text));
    check(hidden.length === 1 && /not saved/.test(hidden[0].text) &&
          Object.keys(unsaved).length === 0,
          `a hidden page with storage refused says it is not saved: ${JSON.stringify(hidden)}`);
    await show(page, log);
    await setStorage(page, { refused: false });
    const landed = await hideAndDump(page, log);
    check((await notice(page)) === '' && !!train(landed) &&
          (await realItem(page, SAVE_ITEM)) !== null,
          'once localStorage answers again the next save lands and the notice goes');

    // A game is saved; then with the storage full a new game is asked for: the old game stays
    // stored and goes on, the page says why, and the notice says that nothing is saved.
    await show(page, log);
    const fullMark = log.mark();
    await open(page, log, `${url}index.html?new-game&autoplay=full&seed=9#storage-full`);
    const old = await page.evaluate(() => window.railringTestStorage.initial);
    check(old !== null && !!train(JSON.parse(old)), 'a game was stored before the new one was asked for');
    const line = await page.evaluate(() => {
      const element = document.getElementById('railring-page-line');
      return element ? element.textContent : '';
    });
    check(/No new game was started/.test(line), `the page says the new game was refused: "${line}"`);
    check(log.since(fullMark).some((l) => l.type === 'error' && /QuotaExceededError/.test(l.text)),
          'the refused backup is one error line with the browser\'s reason');
    check((await realItem(page, SAVE_ITEM)) === old &&
          (await realItem(page, 'railring.save.bak')) === null,
          '?new-game with the storage full leaves the old save stored as it was');
    const resumed = train(await dump(page));
    check(JSON.stringify(resumed) === JSON.stringify(train(JSON.parse(old))),
          'the old game goes on');

    // The storage takes nothing more: the next save fails and the notice says so.
    await setStorage(page, { full: false, noWrite: true });
    const fullHide = log.mark();
    await hideAndDump(page, log);
    check(log.since(fullHide).some((l) => /the page is hidden: .*not saved/.test(l.text)) &&
          (await notice(page)) === NOT_SAVING,
          `with the storage full a save fails and the notice says "${await notice(page)}"`);
    await show(page, log);
    await screenshot(page, 'new-game-refused');

    // Room again: the game, which played on meanwhile, saves and the notice goes.
    await setStorage(page, { noWrite: false });
    const moved = await until('a save of the game played on', async () => {
      const save = await hideAndDump(page, log);
      await show(page, log);
      return JSON.stringify(train(save)) !== JSON.stringify(resumed) ? save : null;
    });
    check(!!moved && (await notice(page)) === '',
          `with room again the game saves where it got to (${JSON.stringify(train(moved))}) ` +
          'and the notice goes');
    check(log.thrown.length === 0, `the failing storage never threw: ${JSON.stringify(log.thrown)}`);
  } finally {
    await context.close();
  }
}

// The pause panel's EXPORT downloads the save as --dump-save prints it; its IMPORT takes a file
// through the page's file chooser: a bad one is refused in one line and changes nothing, a good
// one replaces the save and the page starts again on it.
async function exportAndImport(page, log, otherSave) {
  await show(page, log);
  await page.keyboard.press('Escape');
  // The panel fades in: its buttons are tapped once it shows and stands where it stays.
  const pausePanel = async () => {
    let last = '';
    return until('the pause panel standing still', async () => {
      const c = await page.evaluate(() => window.railringControls());
      if (!c.sound || !c.export || !c.import)
        return null;
      const where = JSON.stringify([c.export, c.import]);
      const standing = where === last;
      last = where;
      return standing ? c : null;
    });
  };
  const controls = await pausePanel();
  const current = await dump(page);
  const [download] = await Promise.all([
    page.waitForEvent('download', { timeout: DEADLINE_MS }),
    page.touchscreen.tap(centre(controls.export).x, centre(controls.export).y),
  ]);
  const file = await download.path();
  const exported = JSON.parse(fs.readFileSync(file, 'utf8'));
  check(download.suggestedFilename() === 'railring-save.json' &&
        JSON.stringify(exported) === JSON.stringify(current),
        `EXPORT downloads ${download.suggestedFilename()}, the save as --dump-save prints it`);
  const chooseFile = async (name, text) => {
    const at = centre((await pausePanel()).import);
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser', { timeout: DEADLINE_MS }),
      page.touchscreen.tap(at.x, at.y),
    ]);
    await chooser.setFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
  };
  const badMark = log.mark();
  const bad = { ...current, TrainData: '{"carrages": [' };
  await chooseFile('bad-save.json', JSON.stringify(bad));
  const refusal = await log.waitFor(/cannot be imported/, badMark);
  const refusals = log.since(badMark).filter((l) => /cannot be imported/.test(l.text));
  check(refusals.length === 1 && /"TrainData"/.test(refusal.text) &&
        JSON.stringify(await dump(page)) === JSON.stringify(current),
        `IMPORT of a bad file is refused in one line and changes nothing: ${refusal.text}`);
  await screenshot(page, 'import-refused');
  const goodMark = log.mark();
  await chooseFile('railring-save.json', JSON.stringify(otherSave));
  await log.waitFor(/first frame drawn/, goodMark);
  await until('the page functions', () => page.evaluate(() => !!window.railringControls));
  check(JSON.stringify(await dump(page)) === JSON.stringify(otherSave),
        'IMPORT of an exported save replaces the save and the page plays it');
}

// The pause panel's DRIVE switch turns the drive control to tap and HOW TO PLAY shows the rules
// over the panel (their screen is as wide as the credits', whose colour `isRules` finds beside
// the pause panel). Then one tap runs the train with no finger on the screen, over several
// saves, and the next tap stops it; the switch is stored, and set back to hold at the end.
async function tapToDrive(page, log, isRules) {
  const tap = async (rect) => page.touchscreen.tap(centre(rect).x, centre(rect).y);
  const controls = await page.evaluate(() => window.railringControls());
  // The page names the pause panel's buttons and the rules' BACK only while they show.
  const shownControl = (name) => until(`${name} shown`, async () =>
    (await page.evaluate(() => window.railringControls()))[name]);
  await tap(controls.pause);
  const driveSwitch = await shownControl('driveSwitch');
  await tap(driveSwitch);
  await tap(await shownControl('howToPlay'));
  const rulesBack = await shownControl('rulesBack');
  const rules = await until('the rules drawn', async () => {
    const png = await screenshot(page, 'how-to-play');
    return isRules(png) ? png : null;
  });
  check(!!rules, 'HOW TO PLAY on the pause panel shows the rules');
  await tap(rulesBack);
  const closed = await until('the rules closed', async () => {
    const png = await screenshot(page, 'rules-closed');
    return isRules(png) ? null : png;
  });
  fs.rmSync(path.join(shots, 'web-rules-closed.png'));
  check(!!closed, 'BACK closes the rules');
  await page.keyboard.press('Escape');
  // Holding, the default, is stored by leaving the member out.
  const drive = async () => JSON.parse((await dump(page)).Settings || '{}').drive || 'hold';
  check(await until('the switch stored', async () => (await drive()) === 'tap'),
        'the DRIVE switch stores tap');

  const poseOf = async () => {
    const save = await hideAndDump(page, log);
    await show(page, log);
    return JSON.stringify(train(save).trainPose);
  };
  const movedFrom = (pose) => until('the head on another rail', async () => {
    const now = await poseOf();
    return now !== pose ? now : null;
  });
  const start = await poseOf();
  await tap(controls.drive);
  const first = await movedFrom(start);
  const second = await movedFrom(first);
  await screenshot(page, 'tap-to-drive');
  check(!!second, `one tap on the drive control runs the train on with no finger down ` +
                  `(${start} -> ${first} -> ${second})`);
  await tap(controls.drive);
  // Stopped, the head keeps its cell over 360 frames, six seconds of play and more, in which a
  // running train crosses several cells.
  const stopped = await until('the train stopped', async () => {
    const before = await poseOf();
    for (let i = 0; i < 180; ++i)
      await nextFrames(page);
    return (await poseOf()) === before ? before : null;
  });
  check(!!stopped, `the next tap stops the train (at ${stopped})`);
  await tap(controls.pause);
  await tap(await shownControl('driveSwitch'));
  await page.keyboard.press('Escape');
  check(await until('the switch stored', async () => (await drive()) === 'hold'),
        'the switch goes back to hold');
}

// The page as a phone shows it, for the cases that open pages of their own.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                hasTouch: true };

// The sound stops while the page is hidden and comes back when it is shown; the player's first
// touch has asked the browser to keep the page's storage.
async function soundAndStorage(page, log) {
  const audio = () => page.evaluate(() => Module.railringAudio ? Module.railringAudio.context.state
                                                                : 'none');
  await until('the sound running after the taps', async () => (await audio()) === 'running');
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                          get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const mark = log.mark();
  await setHidden(true);
  await log.waitFor(/the page is hidden/, mark);
  const hidden = await until('the sound suspended', async () => {
    const state = await audio();
    return state === 'suspended' ? state : null;
  });
  await setHidden(false);
  await log.waitFor(/the page is shown again/, mark);
  const shown = await until('the sound running again', async () => {
    const state = await audio();
    return state === 'running' ? state : null;
  });
  await page.keyboard.press('Escape');
  check(hidden === 'suspended' && shown === 'running',
        `the sound is ${hidden} while the page is hidden and ${shown} when it is shown again`);
  const kept = log.lines.find((l) => /saved game's storage/.test(l.text));
  check(!!kept, `the first touch asked the browser to keep the storage: ${kept && kept.text}`);
}

// Counts each page's writes of the save, and takes Web Locks and BroadcastChannel away from a
// browser that is to have neither.
function countSaveWrites({ item, bare }) {
  window.railringSaveWrites = 0;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (name, value) {
    if (name === item)
      window.railringSaveWrites += 1;
    return setItem.call(this, name, value);
  };
  if (bare) {
    Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined });
    delete window.BroadcastChannel;
  }
}

const tabNotice = (page) => page.evaluate(() => {
  const notice = document.getElementById('other-tab');
  return notice && !notice.hidden ? document.getElementById('other-tab-text').textContent : '';
});
const saveWrites = (page) => page.evaluate(() => window.railringSaveWrites);
const storedSave = (page) => page.evaluate((item) => localStorage.getItem(item), SAVE_ITEM);
// Two animation frames: the game's own frame has run between them.
const nextFrames = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Two tabs on one save: the second one shows the notice and does not write; its "Play here"
// moves the game there, the first one saves as it lets go and writes no more; and the first
// one's "Play here" brings the game back. `bare` plays it where the browser has neither Web
// Locks nor BroadcastChannel.
async function twoTabs(browser, url, bare) {
  const how = bare ? 'without Web Locks' : 'with Web Locks';
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(countSaveWrites, { item: SAVE_ITEM, bare });
    const first = await context.newPage();
    const firstLog = new PageLog(first);
    await open(first, firstLog, `${url}index.html?new-game&seed=3`);
    const lastSaved = await hideAndDump(first, firstLog);
    await show(first, firstLog);
    // A carriage bought after the last save lives only in the first tab's game.
    const controls = await first.evaluate(() => window.railringControls());
    await first.touchscreen.tap(centre(controls.add).x, centre(controls.add).y);
    await nextFrames(first);

    // A second tab, even one asking for a new game, waits and writes nothing.
    const second = await context.newPage();
    const secondLog = new PageLog(second);
    await second.goto(verbose(`${url}index.html?new-game&seed=4`));
    const waiting = await until('the other-tab notice', () => tabNotice(second));
    check(waiting === 'Railring is open in another tab',
          `${how}: a second tab says "${waiting}"`);
    if (!bare)
      await screenshot(second, 'other-tab');
    check(await saveWrites(second) === 0 && await storedSave(second) === JSON.stringify(lastSaved) &&
          !(await second.evaluate(() => !!window.railringDumpSave)),
          `${how}: the waiting tab has not started the game nor written the save`);

    // Play here: the first tab saves and stops, the second one plays on from that save.
    await until('the first tab playing its sound', () => first.evaluate(() =>
      Module.railringAudio && Module.railringAudio.context.state === 'running'));
    const firstWrites = await saveWrites(first);
    await second.click('#other-tab-play');
    await secondLog.waitFor(/first frame drawn/);
    const gone = await until('the first tab saying where the game went', () => tabNotice(first));
    const handed = await storedSave(second);
    const taken = await dump(second);
    check(gone === 'Railring is now playing in another tab' &&
          firstLog.lines.some((l) => /the game is saved and goes on in another tab/.test(l.text)),
          `${how}: the first tab says "${gone}"`);
    check(JSON.stringify(taken) === handed &&
          train(taken).carrages.length > train(lastSaved).carrages.length,
          `${how}: the second tab plays the first tab's game as it was handed over ` +
          `(carriages ${JSON.stringify(train(lastSaved).carrages)} saved before, ` +
          `${JSON.stringify(train(taken).carrages)} handed over)`);
    check(!/new-game/.test(second.url()), `${how}: the second tab goes on from the save (${second.url()})`);

    const silenced = await until('the first tab silent', () => first.evaluate(() =>
      Module.railringAudio && Module.railringAudio.context.state === 'suspended'));
    check(silenced, `${how}: the first tab's sound, running before, is suspended`);

    // The first tab writes no more, not even as it is hidden; the second one does.
    const afterHandOver = await saveWrites(first);
    await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    const secondSaved = await hideAndDump(second, secondLog);
    await show(second, secondLog);
    check(afterHandOver > firstWrites && await saveWrites(first) === afterHandOver &&
          await storedSave(second) === JSON.stringify(secondSaved),
          `${how}: the first tab wrote the save as it let go and never after ` +
          `(${firstWrites} -> ${afterHandOver} -> ${await saveWrites(first)} writes)`);
    if (!bare)
      await screenshot(first, 'playing-elsewhere');

    // The first tab's Play here brings the game back as the second one left it.
    await first.bringToFront();
    const backMark = firstLog.mark();
    await first.click('#other-tab-play');
    await firstLog.waitFor(/first frame drawn/, backMark);
    const back = await until('the second tab saying where the game went', () => tabNotice(second));
    const returned = await dump(first);
    check(back === 'Railring is now playing in another tab' &&
          JSON.stringify(returned) === (await storedSave(first)) &&
          JSON.stringify(train(returned)) === JSON.stringify(train(secondSaved)),
          `${how}: Play here in the first tab brings the game back (${first.url()})`);
    check(firstLog.thrown.length === 0 && secondLog.thrown.length === 0,
          `${how}: neither tab threw: ${JSON.stringify([...firstLog.thrown, ...secondLog.thrown])}`);
  } finally {
    await context.close();
  }
}

// A tab that plays but does not answer (as one the browser has frozen in the background): the
// asking tab takes the save after a while and starts from the last save, and the silent tab,
// once it hears, stops without writing.
// Where the browser reports prefers-reduced-motion: reduce, the game starts with reduced
// motion on and does not store that as the player's choice; elsewhere it starts with it off.
async function reducedMotionDefault(browser, url) {
  for (const reduce of [true, false]) {
    const context = await browser.newContext({ ...PHONE, reducedMotion: reduce ? 'reduce' : 'no-preference' });
    try {
      const page = await context.newPage();
      const log = new PageLog(page);
      await open(page, log, `${url}index.html?new-game&seed=5`);
      const controls = await page.evaluate(() => window.railringControls());
      check(controls.reducedMotion === reduce,
            `with prefers-reduced-motion ${reduce ? 'reduce' : 'no-preference'} the game starts ` +
            `with reduced motion ${reduce ? 'on' : 'off'}`);
      await nextFrames(page);
      const stored = JSON.parse((await storedSave(page)) || '{}');
      const settings = stored.Settings ? JSON.parse(stored.Settings) : {};
      check(!('reducedMotion' in settings),
            `the browser's preference is not stored as the player's: ${stored.Settings || 'no Settings'}`);
    } finally {
      await context.close();
    }
  }
}

async function unansweredTab(browser, url) {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(countSaveWrites, { item: SAVE_ITEM, bare: false });
    const first = await context.newPage();
    await first.addInitScript(() => Object.defineProperty(BroadcastChannel.prototype, 'onmessage',
                                                          { set() {}, get() { return null; } }));
    const firstLog = new PageLog(first);
    await open(first, firstLog, `${url}index.html?new-game&seed=5`);
    const lastSaved = await hideAndDump(first, firstLog);
    await show(first, firstLog);
    const firstWrites = await saveWrites(first);

    const second = await context.newPage();
    const secondLog = new PageLog(second);
    await second.goto(verbose(`${url}index.html`));
    await until('the other-tab notice', () => tabNotice(second));
    await second.click('#other-tab-play');
    await secondLog.waitFor(/first frame drawn/);
    const gone = await until('the silent tab stopping', () => tabNotice(first));
    await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    const taken = await dump(second);
    check(gone === 'Railring is now playing in another tab' &&
          firstLog.lines.some((l) => /another tab took the game without an answer/.test(l.text)) &&
          await saveWrites(first) === firstWrites &&
          JSON.stringify(taken) === JSON.stringify(lastSaved) &&
          JSON.stringify(taken) === await storedSave(second),
          `a tab that does not answer loses the game to the asking tab, which starts from the ` +
          `last save, and writes nothing after (${firstWrites} -> ${await saveWrites(first)} writes)`);
  } finally {
    await context.close();
  }
}

// A build of the site marked with a name in its page, .js, .wasm and .data, so a page can tell
// which build each of its files came from; its service worker is named after it.
function markedBuild(name) {
  const files = new Map();
  for (const file of fs.readdirSync(site))
    files.set(file, fs.readFileSync(path.join(site, file)));
  const html = files.get('index.html').toString()
    .replace('<head>', `<head><meta name="railring-test-build" content="${name}">`);
  files.set('index.html', Buffer.from(html));
  files.set('index.js', Buffer.concat([files.get('index.js'),
                                       Buffer.from(`\n;window.railringTestBuildJs = "${name}";\n`)]));
  // A custom section at the end of the module: its name, then the build's.
  const leb = (n) => {
    const out = [];
    do {
      out.push((n & 0x7f) | (n > 0x7f ? 0x80 : 0));
      n >>>= 7;
    } while (n);
    return Buffer.from(out);
  };
  const sectionName = Buffer.from('railring-test-build');
  const body = Buffer.concat([leb(sectionName.length), sectionName, Buffer.from(name)]);
  files.set('index.wasm',
            Buffer.concat([files.get('index.wasm'), Buffer.from([0]), leb(body.length), body]));
  // The package loader reads its files by offset, so bytes after the last one are not read.
  files.set('index.data', Buffer.concat([files.get('index.data'),
                                         Buffer.from(`railring-test-build:${name}`)]));
  const worker = files.get('sw.js').toString();
  const named = worker.replace(/const BUILD = '[^']*'/, `const BUILD = 'test-${name}'`);
  if (named === worker)
    throw new Error('the service worker does not say its build');
  files.set('sw.js', Buffer.from(named));
  files.set('', files.get('index.html'));
  return files;
}

// A host as many are: every answer may be kept by the browser for ten minutes. It serves one
// build at a time and fails the files it is told to, once each.
class CachingHost {
  constructor() {
    this.files = new Map();
    this.failing = new Set();
    this.failed = [];
    this.server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://host').pathname.slice(1));
      if (this.failing.delete(name)) {
        this.failed.push(name);
        response.writeHead(503, { 'Cache-Control': 'no-store' }).end();
        return;
      }
      const body = this.files.get(name);
      if (!body) {
        response.writeHead(404).end();
        return;
      }
      const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm',
                      webmanifest: 'application/manifest+json', png: 'image/png' };
      const type = types[path.extname(name || 'index.html').slice(1)] || 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'max-age=600' }).end(body);
    });
  }
  listen() {
    return new Promise((resolve) => this.server.listen(0, '127.0.0.1', () =>
      resolve(`http://127.0.0.1:${this.server.address().port}/`)));
  }
  serve(name, failing = []) {
    this.files = markedBuild(name);
    this.failing = new Set(failing);
  }
  close() {
    if (!this.server.listening)
      return Promise.resolve();
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}

// Notes which build each file of the page came from: the page, the .js, the .wasm and the .data.
function noteBuilds() {
  const noted = {};
  window.railringTestBuilds = noted;
  const section = (module) => {
    const found = WebAssembly.Module.customSections(module, 'railring-test-build');
    return found.length ? new TextDecoder().decode(found[0]) : 'unmarked';
  };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = async function (...args) {
    const result = await streaming.apply(this, args);
    noted.wasm = section(result.module);
    return result;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args) {
    const result = await instantiate.apply(this, args);
    if (result.module)
      noted.wasm = section(result.module);
    return result;
  };
  const open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url, ...rest) {
    if (/index\.data$/.test(String(url))) {
      this.addEventListener('load', () => {
        const bytes = new Uint8Array(this.response);
        const tail = new TextDecoder().decode(bytes.subarray(Math.max(0, bytes.length - 64)));
        const match = /railring-test-build:(\w+)$/.exec(tail);
        noted.data = match ? match[1] : 'unmarked';
      });
    }
    return open.call(this, method, url, ...rest);
  };
}

// Loads the page by `navigate` and names the build it runs: one name when every file came
// from that build, else each file's.
// Without ?verbose the console shows the page's errors and nothing of the game's diagnostic
// or information lines; with it, every line as the game writes it.
async function quietConsole(browser, url) {
  const context = await browser.newContext(PHONE);
  const game = '?new-game&seed=2&autoplay=full';
  let page = await context.newPage();
  let log = new PageLog(page);
  await page.goto(`${url}index.html${game}&fly=1`);
  await until('the page functions', () => page.evaluate(() => !!window.railringControls));
  // The game writes "MAX CARRIAGE COUNT6" and "rails 16" as it starts, before its page
  // functions come up; a few frames more give its first frame's line time to show too.
  for (let i = 0; i < 10; ++i)
    await nextFrames(page);
  const gameLine = /MAX CARRIAGE COUNT|rails \d|START WAVE EVENT|first frame drawn|social sdk/;
  const quiet = log.lines.filter((l) => gameLine.test(l.text) || /^\[info\]/.test(l.text));
  check(quiet.length === 0, `without ?verbose no game line but errors: ${JSON.stringify(quiet)}`);
  check(log.lines.some((l) => l.type === 'error' && /unknown page option "fly"/.test(l.text)),
        'without ?verbose the page\'s errors still show');
  await context.close();

  // A context of its own, so that the closed page's claim on the game (two tabs never play one
  // save) cannot hold this one back on a slow machine.
  const verboseContext = await browser.newContext(PHONE);
  page = await verboseContext.newPage();
  log = new PageLog(page);
  await page.goto(`${url}index.html${game}&verbose`);
  await log.waitFor(/first frame drawn/);
  const said = await log.waitFor(/MAX CARRIAGE COUNT6/);
  check(said.type === 'error' && said.text === '[error] MAX CARRIAGE COUNT6',
        `with ?verbose the game's diagnostic lines show as written: ${JSON.stringify(said)}`);
  await verboseContext.close();
}

async function loadBuild(page, log, navigate) {
  const mark = log.mark();
  await navigate();
  await log.waitFor(/first frame drawn/, mark);
  const builds = await page.evaluate(() => ({
    page: (document.querySelector('meta[name="railring-test-build"]') || {}).content,
    js: window.railringTestBuildJs,
    wasm: window.railringTestBuilds.wasm,
    data: window.railringTestBuilds.data,
  }));
  const names = new Set(Object.values(builds));
  return names.size === 1 ? [...names][0] : JSON.stringify(builds);
}

// An update behind a host that lets the browser keep every file for ten minutes, one file of
// the new build failing once: the load that meets the failure runs the old build whole, the
// next one brings the new build in whole while the old one plays, and its restart runs the new
// one whole, with the old build's copy gone; so does a load with no network.
async function updates(browser) {
  const host = new CachingHost();
  const url = await host.listen();
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(noteBuilds);
    const page = await context.newPage();
    const log = new PageLog(page);
    const registration = () => page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return { installing: !!(r && r.installing), waiting: !!(r && r.waiting),
               caches: await caches.keys(), controlled: !!navigator.serviceWorker.controller };
    });
    host.serve('A');
    const first = await loadBuild(page, log, () => page.goto(verbose(`${url}index.html`)));
    await until('the first build kept', async () => (await registration()).controlled);

    host.serve('B', ['index.wasm']);
    const failed = await loadBuild(page, log, () => page.reload());
    const afterFailure = await until('the failed install over', async () => {
      const now = await registration();
      return host.failed.length === 1 && !now.installing ? now : null;
    });
    check(first === 'A' && failed === 'A' && afterFailure.caches.join() === 'railring-test-A',
          `a new build with ${host.failed} failing leaves the old one running whole ` +
          `(${first}, then ${failed}; kept: ${afterFailure.caches})`);

    const during = await loadBuild(page, log, () => page.reload());
    const notice = await until('the new version notice', () => page.evaluate(() => {
      const bar = document.getElementById('new-version');
      return bar && !bar.hidden ? bar.textContent.replace(/\s+/g, ' ').trim() : '';
    }));
    await screenshot(page, 'new-version');
    const updated = await loadBuild(page, log, () => page.click('#new-version-restart'));
    const kept = (await registration()).caches;
    check(during === 'A' && notice === 'A new version is ready Restart' && updated === 'B' &&
          kept.join() === 'railring-test-B',
          `the new build runs whole within two loads behind max-age=600 (${during} while it came ` +
          `in, "${notice}", then ${updated}; kept: ${kept})`);

    await context.setOffline(true);
    await host.close();
    const offline = await loadBuild(page, log, () => page.reload());
    check(offline === 'B', `with no network the page starts the new build whole (${offline})`);
    check(log.thrown.length === 0, `the updated page never threw: ${JSON.stringify(log.thrown)}`);
  } finally {
    await context.close();
    await host.close();
  }
}

// Without the records, which a replay may change.
const withoutRecords = (save) => {
  const copy = { ...save };
  delete copy.Records;
  return JSON.stringify(copy);
};

// The level list opened from the pause panel shows every level and where the player stands; a
// finished level's row replays it on a store of its own: the page's save is the game that was
// put away, a hidden page during the replay saves nothing of it, and BACK on the replay's pause
// panel brings that game back, paused where it was.
async function levelListAndReplay(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  try {
    const page = await context.newPage();
    const log = new PageLog(page);
    const tap = async (rect) => page.touchscreen.tap(centre(rect).x, centre(rect).y);
    // A game at the second level, the first one finished.
    await open(page, log, `${url}index.html?new-game&seed=4`);
    await hideAndDump(page, log);
    await page.evaluate((item) => localStorage.setItem(item, JSON.stringify(
      { Level: 1, SaveVersion: 1, Tutor: 1 })), SAVE_ITEM);
    await open(page, log, `${url}index.html?seed=4`);
    const playing = await page.evaluate(() => window.railringControls());
    check(!playing.levels && !playing.levelList && playing.replaying === false,
          'while the game plays the page names no level list and no pause panel buttons');

    await page.keyboard.press('Escape');
    const paused = await until('the pause panel\'s buttons', async () => {
      const c = await page.evaluate(() => window.railringControls());
      return c.levels && c.resume ? c : null;
    });
    check(paused.levels.width > 10 && !paused.leaveReplay,
          `the pause panel names LEVELS ${JSON.stringify(paused.levels)} and no BACK`);
    await tap(paused.levels);
    const listed = await until('the level list', async () => {
      const c = await page.evaluate(() => window.railringControls());
      return c.levelList ? c : null;
    });
    const entries = listed.levelList.entries;
    check(entries.length === 7 && listed.levelList.total === '0 of 21 stars',
          `the list shows ${entries.length} levels and "${listed.levelList.total}"`);
    check(entries[0].replayable && entries[0].state === 'REPLAY' &&
          entries[1].state === 'YOU ARE HERE' && !entries[1].replayable && !entries[2].replayable,
          `the list marks where the player stands: ${JSON.stringify(entries.map((e) => e.state))}`);
    await screenshot(page, 'level-list');

    const replayMark = log.mark();
    await tap(entries[0]);
    await log.waitFor(/replaying level 1 on a store of its own/, replayMark);
    const putAway = await dump(page);
    check((await page.evaluate(() => window.railringControls())).replaying === true &&
          putAway.Level === 1, `a tap on LEVEL 1 replays it; the save stays at Level ${putAway.Level}`);

    // The replay plays, with a finger on the drive control, and the page is hidden meanwhile.
    const replaying = await page.evaluate(() => window.railringControls());
    await page.touchscreen.tap(centre(replaying.drive).x, centre(replaying.drive).y);
    const duringReplay = await hideAndDump(page, log);
    check(withoutRecords(duringReplay) === withoutRecords(putAway),
          'a hidden page during the replay saves the saved game as it was and nothing of the replay');
    await show(page, log);

    await page.keyboard.press('Escape');
    const replayPause = await until('the replay\'s pause panel', async () => {
      const c = await page.evaluate(() => window.railringControls());
      return c.leaveReplay ? c : null;
    });
    check(!replayPause.levels, 'the replay\'s pause panel offers BACK instead of LEVELS');
    await screenshot(page, 'replay-paused');
    const backMark = log.mark();
    await tap(replayPause.leaveReplay);
    await log.waitFor(/back to the saved game at level 2/, backMark);
    const back = await page.evaluate(() => window.railringControls());
    const after = await hideAndDump(page, log);
    check(back.replaying === false && !!back.resume && withoutRecords(after) === withoutRecords(putAway),
          'BACK brings the saved game back paused, and its save is the one put away but for the records');
    check(log.thrown.length === 0, `the replay never threw: ${JSON.stringify(log.thrown)}`);
  } finally {
    await context.close();
  }
}

async function main() {
  sizes();
  const { server, url } = await serve();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath, args, headless: true });
  try {
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 },
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
    });
    const page = await context.newPage();
    const log = new PageLog(page);
    const cdp = await context.newCDPSession(page);

    // A new game loads and draws, with the display where the page says it is.
    const started = Date.now();
    await open(page, log, `${url}index.html?new-game&seed=7`);
    const firstFrame = await page.evaluate(() => window.railringFirstFrameMs);
    console.log(`first frame ${Math.round(firstFrame)} ms after navigation ` +
                `(${Date.now() - started} ms seen by the test)`);
    const controls = await page.evaluate(() => window.railringControls());
    for (const name of ['add', 'merge', 'speed', 'damage', 'drive'])
      check(controls[name] && controls[name].width > 10 && controls[name].height > 10,
            `the page names where ${name} is: ${JSON.stringify(controls[name])}`);
    const shot = await screenshot(page, 'new-game');
    const whole = { x: 0, y: 0, width: 390, height: 844 };
    check(coloursIn(shot, whole, 2) > 200, 'the first screenshot is not blank');
    check(coloursIn(shot, controls.add, 2) > 8 && coloursIn(shot, controls.drive, 2) > 8,
          'the add button and the drive control are drawn where the page says');

    // A tap on ADD buys a carriage.
    const before = train(await hideAndDump(page, log));
    await show(page, log);
    await page.touchscreen.tap(centre(controls.add).x, centre(controls.add).y);
    const bought = await until('a carriage bought by the tap', async () => {
      const now = train(await hideAndDump(page, log));
      await show(page, log);
      return now && now.carrages.length > before.carrages.length ? now : null;
    });
    check(bought.carrages.length > before.carrages.length,
          `a tap on ADD buys a carriage (${JSON.stringify(before.carrages)} -> ${JSON.stringify(bought.carrages)})`);

    // The tutorial asks for a merge next, and lets the train run after it.
    await page.touchscreen.tap(centre(controls.merge).x, centre(controls.merge).y);
    const merged = await until('the two carriages merged', async () => {
      const now = train(await hideAndDump(page, log));
      await show(page, log);
      return now && now.carrages.length < bought.carrages.length ? now : null;
    });
    check(true, `a tap on MERGE merges them (carriages ${JSON.stringify(merged.carrages)})`);

    // A finger held on the drive control runs the train onto another rail.
    const holding = { ...centre(controls.drive), id: 1 };
    await touch(cdp, 'touchStart', [holding]);
    const movedFrom = async (pose) => until('the head on another rail', async () => {
      const save = await hideAndDump(page, log);
      await show(page, log);
      const now = train(save);
      return now && JSON.stringify(now.trainPose) !== JSON.stringify(pose) ? save : null;
    });
    const moved = await movedFrom(merged.trainPose);
    check(true, `holding the drive control moves the head from ${JSON.stringify(merged.trainPose)} ` +
                `to ${JSON.stringify(train(moved).trainPose)}`);

    // A second finger taps SPEED while the first one keeps driving.
    const speed = (save) => JSON.parse(save.UpgradeData).stats.Speed;
    const tapping = { ...centre(controls.speed), id: 2 };
    await touch(cdp, 'touchStart', [holding, tapping]);
    await touch(cdp, 'touchEnd', [tapping]);
    const faster = await until('the speed bought by the second finger', async () => {
      const save = await hideAndDump(page, log);
      await show(page, log);
      return speed(save) > speed(moved) ? save : null;
    });
    const stillMoving = await movedFrom(train(faster).trainPose);
    await touch(cdp, 'touchEnd', []);
    check(speed(faster) === speed(moved) + 1 && !!stillMoving,
          `a second finger buys speed (${speed(moved)} -> ${speed(faster)}) while the first drives on`);
    await screenshot(page, 'after-drive');
    await soundAndStorage(page, log);

    // The browser takes the drawing context away and gives it back: the game draws again.
    const lostMark = log.mark();
    await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl2');
      window.railringLoseContext = gl.getExtension('WEBGL_lose_context');
      window.railringLoseContext.loseContext();
    });
    await log.waitFor(/drawing context is lost/, lostMark);
    await page.evaluate(() => window.railringLoseContext.restoreContext());
    await log.waitFor(/drawing context is back/, lostMark);
    const redrawn = await until('a drawn frame after the context came back', async () => {
      const png = await screenshot(page, 'context-restored');
      return coloursIn(png, whole, 2) > 200 && coloursIn(png, controls.add, 2) > 8 ? png : null;
    });
    check(!!redrawn, 'after a lost context the game and its display are drawn again');

    // The pause panel opens the credits over it, and Back closes them; the notices they name
    // are served beside the page. Left of the pause panel, the credits' own panel shows its
    // colour where the dimmed field showed before.
    const tap = async (rect) => page.touchscreen.tap(centre(rect).x, centre(rect).y);
    const shown = await page.evaluate(() => window.railringControls());
    const scale = shown.back.width / 240;
    // Between the pause panel's edge, 240 reference pixels from the centre, and the credits'.
    const margin = { x: centre(shown.back).x - 250 * scale, y: centre(shown.back).y };
    const creditsColour = [0x1f, 0x29, 0x3d];
    const isCredits = (png) => {
      const c = png.at(Math.floor(margin.x * 2), Math.floor(margin.y * 2));
      return [c >> 16, (c >> 8) & 0xff, c & 0xff].every((v, i) => Math.abs(v - creditsColour[i]) <= 3);
    };
    await tap(shown.pause);
    await tap(shown.credits);
    const credits = await until('the credits drawn', async () => {
      const png = await screenshot(page, 'credits');
      return isCredits(png) ? png : null;
    });
    check(!!credits, 'a tap on CREDITS in the pause panel shows the credits');
    await tap(shown.back);
    const closed = await until('the credits closed', async () => {
      const png = await screenshot(page, 'credits-closed');
      return isCredits(png) ? null : png;
    });
    fs.rmSync(path.join(shots, 'web-credits-closed.png'));
    check(!!closed, 'Back closes the credits');
    await page.keyboard.press('Escape');
    await tapToDrive(page, log, isCredits);
    const notices = await page.evaluate(async () => (await fetch('THIRD_PARTY_NOTICES')).text());
    check(/^Emscripten runtime$/m.test(notices) && /^DejaVu fonts$/m.test(notices),
          'THIRD_PARTY_NOTICES is served beside the page');

    // Hidden, then loaded again: the same save goes on.
    const saved = await hideAndDump(page, log);
    const stored = await page.evaluate((item) => localStorage.getItem(item), SAVE_ITEM);
    check(stored !== null && JSON.stringify(JSON.parse(stored)) === JSON.stringify(saved),
          'the hidden page wrote the whole store as one item');
    await open(page, log, `${url}index.html?seed=8`);
    const resumed = await dump(page);
    check(JSON.stringify(resumed) === JSON.stringify(saved), 'a reload resumes the same save');

    // An unknown option is one error line and changes nothing.
    const optionMark = log.mark();
    await open(page, log, `${url}index.html?fly=1`);
    // The game itself logs some events of play at error level; the page's own lines are counted.
    const optionErrors =
      log.since(optionMark).filter((l) => l.type === 'error' && /page option/.test(l.text));
    check(optionErrors.length === 1 && /unknown page option "fly"/.test(optionErrors[0].text),
          `an unknown option gives one error line: ${JSON.stringify(optionErrors)}`);

    // A corrupt stored save is kept aside, said once, and a new game starts.
    // The page saves as it is left, so it is hidden first and then the item is spoilt.
    await hideAndDump(page, log);
    await page.evaluate((item) => localStorage.setItem(item, '{"Level": 2, "Wave'), SAVE_ITEM);
    const corruptMark = log.mark();
    await open(page, log, `${url}index.html`);
    const corruptErrors = log.since(corruptMark).filter(
      (l) => l.type === 'error' && /saved game in the browser/.test(l.text));
    check(corruptErrors.length === 1 && /cannot be read/.test(corruptErrors[0].text),
          `a corrupt save gives one error line: ${JSON.stringify(corruptErrors)}`);
    const kept = await page.evaluate((item) => localStorage.getItem(item), CORRUPT_ITEM);
    check(kept === '{"Level": 2, "Wave', 'the corrupt save is kept under its own item');
    const fresh = await hideAndDump(page, log);
    check(fresh.Level === 0 && fresh.Wave === 0 && train(fresh).carrages.length === 0,
          `a corrupt save starts a new game (Level ${fresh.Level}, Wave ${fresh.Wave})`);

    // Opened as a new game, so the import's restart must not start yet another one over it.
    await open(page, log, `${url}index.html?new-game&seed=9`);
    await hideAndDump(page, log);
    await exportAndImport(page, log, resumed);

    if (measurePerf) {
      // The same play with the still objects' picture kept between frames and without it.
      for (const still of ['on', 'off']) {
        await open(page, log, `${url}index.html?new-game&autoplay=full&seed=1&still=${still}`);
        const deltas = await frameTimes(page, 60);
        const slow = deltas.filter((d) => d > 20).length;
        console.log(`frame time over 60 s of autoplay=full at 390 x 844 x 2, still picture ` +
                    `${still}: median ${percentile(deltas, 50).toFixed(2)} ms, 99th percentile ` +
                    `${percentile(deltas, 99).toFixed(2)} ms, ${slow} of ${deltas.length} ` +
                    `frames over 20 ms`);
        const work = await page.evaluate(() => window.railringFrameWork());
        console.log(`frame work, still picture ${still}: ${work.copied} of ${work.frames} ` +
                    `frames copied the picture; the busiest frame: ${work.busiest}; the last ` +
                    `frame drawn whole, fragments counted: ${work.counted}`);
        if (still === 'on')
          await screenshot(page, 'autoplay');
      }
    }

    await levelListAndReplay(browser, url);
    await quietConsole(browser, url);
    await storageCases(browser, url);
    await twoTabs(browser, url, false);
    await twoTabs(browser, url, true);
    await unansweredTab(browser, url);
    await reducedMotionDefault(browser, url);
    await updates(browser);

    // With the network off the page starts from the service worker's copy.
    await until('the service worker in charge', () =>
      page.evaluate(() => navigator.serviceWorker && !!navigator.serviceWorker.controller));
    // The server stops too, so nothing but the service worker's copy can answer.
    await context.setOffline(true);
    server.kill();
    await open(page, log, `${url}index.html`);
    check(true, 'with the network off the page starts again');

    check(log.thrown.length === 0, `the page never threw: ${JSON.stringify(log.thrown)}`);
  } finally {
    await browser.close();
    server.kill();
  }
  if (failures > 0) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('all browser checks passed');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
