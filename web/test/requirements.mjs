// What the browser test needs of the machine, written once in package.json's "engines": the
// oldest Node.js its driver runs on and the oldest Chromium that driver speaks to (the one its
// playwright-core release was made for). Both are checked, and the driver loaded, before the
// test starts, so a machine that lacks one is told so in one line rather than by a stack trace
// from inside the driver.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// The first number of a version text such as "v18.20.4" or "Chromium 156.0.8078.159 built on".
function major(version) {
  const match = /(\d+)/.exec(version);
  return match ? Number(match[1]) : NaN;
}

// The oldest major version of `name` that package.json's "engines" allows (">=N" only).
function neededMajor(engines, name) {
  const match = /^>=\s*(\d+)$/.exec((engines && engines[name]) || '');
  if (!match)
    throw new Error(`package.json "engines" names no "${name}" as ">=N"`);
  return Number(match[1]);
}

// Why `found` does not meet `needed` for `what`, or null when it does.
function tooOld(what, needed, found) {
  return major(found) >= needed ? null : `needs ${what} ${needed} or newer, found ${found}`;
}

function findChromium() {
  if (process.env.RAILRING_CHROMIUM)
    return process.env.RAILRING_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

function refuse(line) {
  console.error(`browser test: ${line}`);
  process.exit(1);
}

// Checks Node.js and Chromium against package.json, then loads the driver; on a miss it prints
// one line and ends the process. Resolves to the driver's chromium and the browser's path.
export async function loadDriver(root) {
  const engines = JSON.parse(fs.readFileSync(path.join(root, 'package.json'), 'utf8')).engines;
  const install = 'make deps-browser installs it';
  const oldNode = tooOld('Node.js', neededMajor(engines, 'node'), process.versions.node);
  if (oldNode)
    refuse(`${oldNode} (${process.execPath}); put a newer node first on PATH`);

  const executablePath = findChromium();
  if (!executablePath)
    refuse(`no chromium on PATH; ${install}, or RAILRING_CHROMIUM names another`);
  let version;
  try {
    version = execFileSync(executablePath, ['--version'], { encoding: 'utf8', timeout: 60_000 })
                .trim();
  } catch (e) {
    refuse(`${executablePath} --version failed: ${String(e.message).split('\n')[0]}`);
  }
  const oldChromium = tooOld('Chromium', neededMajor(engines, 'chromium'), version);
  if (oldChromium)
    refuse(`${oldChromium} (${executablePath}); upgrade it, or RAILRING_CHROMIUM names another`);

  let driver;
  try {
    driver = await import('playwright-core');
  } catch (e) {
    refuse(`playwright-core cannot be loaded (${String(e.message).split('\n')[0]}); ` +
           'make deps-browser installs it with npm ci');
  }
  const driverVersion =
    JSON.parse(fs.readFileSync(path.join(root, 'node_modules/playwright-core/package.json'),
                               'utf8')).version;
  console.log(`browser test: Node.js ${process.versions.node}, ${version} (${executablePath}), ` +
              `playwright-core ${driverVersion}`);
  return { chromium: driver.chromium, executablePath };
}
