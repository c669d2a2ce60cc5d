// The browser build in headless Chromium: whole games played by the page's autoplay end with the
// simulator's scores; a game whose browser is killed continues in the same profile; the page
// plays from its offline copy with the server gone; the title is whole on a phone and a tablet; a
// browser that asks for less motion starts the game with Reduce motion on.
// Needs `make web` (build/web) and the dev build's bagwright and bagwright-sim.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, dumpDom, freshProfile, playInPage, removeProfile, statusOf } from './browser.mjs';
import { readPng } from './png.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = process.env.BAGWRIGHT_WEB || path.join(root, 'build/web');
const dev = process.env.BAGWRIGHT_DEV || path.join(root, 'build/dev');
const content = path.join(root, 'content');

const profiles = [];
function profile() {
  const dir = freshProfile();
  profiles.push(dir);
  return dir;
}

function startServer() {
  const child = spawn(path.join(root, 'scripts/serve-web'), [web, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.stdout.once('data', (line) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(line));
      if (m) resolve({ child, base: m[1] });
      else reject(new Error(`serve-web said: ${line}`));
    });
    child.once('exit', (code) => reject(new Error(`serve-web ended (${code})`)));
  });
}

function stopServer(server) {
  return new Promise((resolve) => {
    if (server.child.exitCode !== null) return resolve();
    server.child.once('exit', resolve);
    server.child.kill();
  });
}

/** The simulator's line for the same game, on a fresh data folder. */
function simulatorScores(args) {
  const data = mkdtempSync(path.join(tmpdir(), 'bagwright-web-sim-'));
  try {
    const run = spawnSync(path.join(dev, 'bagwright-sim'), ['--games', '1', ...args, '--content', content, '--data-dir', data],
      { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const line = run.stdout.trim().split('\n').pop();
    assert.match(line, /^final scores: /);
    return line;
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

/** `?autoplay&seed=5&players=2` for the simulator's `--seed 5 --players 2`. */
function autoplayUrl(base, args) {
  const query = ['autoplay'];
  for (let i = 0; i < args.length; i += 2) query.push(`${args[i].replace(/^--/, '')}=${args[i + 1]}`);
  return `${base}index.html?${query.join('&')}`;
}

let server;
before(async () => { server = await startServer(); });
after(async () => {
  if (server) await stopServer(server);
  for (const dir of profiles) removeProfile(dir);
});

test('whole games in the page end with the simulator\'s scores', async () => {
  const games = [
    { name: 'solo', args: ['--seed', '11'] },
    { name: 'two players', args: ['--seed', '5', '--players', '2'] },
    { name: 'a campaign quest', args: ['--seed', '6', '--quest', 'quest_millbrook_errand'] },
  ];
  const results = await Promise.all(games.map(async (game) =>
    ({ game, status: await playInPage(autoplayUrl(server.base, game.args), profile()) })));
  for (const { game, status } of results) {
    assert.deepEqual(status, [simulatorScores(game.args)], `${game.name}: the page said ${JSON.stringify(status)}`);
  }
});

test('the one-line command a person runs shows the final scores in the dumped page and its title', async () => {
  const args = ['--seed', '9', '--bot', 'random'];
  // The browser's virtual clock can run out while the page waits on something that is not a
  // download (compiling, opening its storage) on a starved machine: one more try then.
  let dom = await dumpDom(autoplayUrl(server.base, args), profile());
  if (statusOf(dom).length === 0) dom = await dumpDom(autoplayUrl(server.base, args), profile());
  const expected = simulatorScores(args);
  assert.deepEqual(statusOf(dom), [expected]);
  assert.equal((/<title>([^<]*)<\/title>/.exec(dom) || [])[1], expected);
});

test('a game whose browser is killed mid-game continues in the same profile with the same scores', async () => {
  const args = ['--seed', '4', '--players', '3'];
  const dir = profile();
  const browser = new Browser(dir);
  try {
    await browser.open(autoplayUrl(server.base, args));
    // Killed once the browser's storage holds a save and the game is still going.
    await browser.waitFor("window.bagwrightKept.includes('/data/game.json') && window.bagwrightPersisted >= 3 && " +
      "document.getElementById('status').textContent === ''", 'save kept mid-game');
  } finally {
    await browser.kill();
  }
  const status = await playInPage(autoplayUrl(server.base, args), dir);
  assert.deepEqual(status, ['continued the saved game', simulatorScores(args)]);
});

test('the page loads and plays from its offline copy once the server is gone', async () => {
  const dir = profile();
  const offline = await startServer();
  const browser = new Browser(dir);
  try {
    await browser.open(`${offline.base}index.html`);
    await browser.waitFor('navigator.serviceWorker.ready.then((r) => !!r.active && caches.keys()' +
      '.then((keys) => keys.length === 1 && caches.open(keys[0])).then((c) => c && c.keys()).then((k) => k && k.length >= 10))',
      'offline copy');
  } finally {
    await browser.close();
    await stopServer(offline);
  }
  const args = ['--seed', '7'];
  const status = await playInPage(autoplayUrl(offline.base, args), dir);
  assert.deepEqual(status, [simulatorScores(args)]);
});

test('storage the browser refuses: the game plays on, says so once, and nothing half-kept is continued', async () => {
  const args = ['--seed', '11'];
  const dir = profile();
  const browser = new Browser(dir);
  let message;
  try {
    await browser.open('about:blank');
    // A full quota: every write to IndexedDB is refused.
    await browser.send('Page.addScriptToEvaluateOnNewDocument', { source: 'IDBObjectStore.prototype.put = function () {' +
      " throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };" }, browser.session);
    await browser.send('Page.navigate', { url: autoplayUrl(server.base, args) }, browser.session);
    const status = await browser.waitFor("document.getElementById('status').textContent", 'the final scores');
    assert.equal(status, simulatorScores(args));
    message = await browser.evaluate("document.getElementById('message').textContent");
  } finally {
    await browser.close();
  }
  assert.equal(message.split('will not keep your progress').length, 2, `said: ${message}`);
  const again = await playInPage(autoplayUrl(server.base, args), dir);
  assert.deepEqual(again, [simulatorScores(args)]);
});

// How much of the picture is close to `rgb`, in a band of rows (fractions of the height).
function share(image, rgb, top, bottom, tolerance = 24) {
  let hits = 0, all = 0;
  for (let y = Math.floor(image.height * top); y < Math.floor(image.height * bottom); ++y) {
    for (let x = 0; x < image.width; ++x) {
      const i = (y * image.width + x) * 4;
      all += 1;
      if (Math.abs(image.pixels[i] - rgb[0]) + Math.abs(image.pixels[i + 1] - rgb[1]) +
          Math.abs(image.pixels[i + 2] - rgb[2]) <= tolerance) hits += 1;
    }
  }
  return hits / all;
}

async function pageTitle(width, height, query = '') {
  const browser = new Browser(profile(), `${width},${height}`);
  try {
    await browser.open('about:blank');
    await browser.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: 1, mobile: true }, browser.session);
    await browser.send('Page.navigate', { url: `${server.base}index.html${query}` }, browser.session);
    await browser.waitFor('window.bagwrightFirstFrame', 'the first frame');
    // The title's fade has settled.
    await new Promise((r) => setTimeout(r, 2000));
    const image = readPng(await browser.screenshot());
    image.message = await browser.evaluate("document.getElementById('message').textContent");
    return image;
  } finally {
    await browser.close();
  }
}

test('the title is whole at a phone\'s 540x960 and a tablet\'s 768x1024, whatever the address', async () => {
  const cream = [0xfb, 0xf4, 0xe2];   // the buttons' faces
  const gold = [0xf2, 0xc1, 0x4e];    // the heading and Single Game
  for (const [width, height, query] of [[540, 960, ''], [768, 1024, '?deal=12&colour=red']]) {
    const image = await pageTitle(width, height, query);
    assert.equal(image.width, width);
    assert.equal(image.height, height);
    const where = `${width}x${height}`;
    assert.ok(share(image, cream, 0, 0.15) > 0.01, `${where}: the corner buttons at the top`);
    assert.ok(share(image, gold, 0.08, 0.3) > 0.01, `${where}: the heading`);
    assert.ok(share(image, cream, 0.65, 1) > 0.01, `${where}: the last button at the bottom`);
    if (query) assert.match(image.message, /unknown parameter "colour"/);
    else assert.equal(image.message, '');
  }
  // On the phone's shape the page draws what the desktop draws.
  const page = await pageTitle(540, 960);
  const data = mkdtempSync(path.join(tmpdir(), 'bagwright-web-title-'));
  try {
    const shot = path.join(data, 'title.png');
    const run = spawnSync(path.join(dev, 'bagwright'), ['--headless', '--frames', '120', '--screenshot', shot,
      '--content', content, '--data-dir', path.join(data, 'data')], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const desktop = readPng(readFileSync(shot));
    let far = 0;
    for (let i = 0; i < page.pixels.length; i += 4) {
      const d = Math.abs(page.pixels[i] - desktop.pixels[i]) + Math.abs(page.pixels[i + 1] - desktop.pixels[i + 1]) +
        Math.abs(page.pixels[i + 2] - desktop.pixels[i + 2]);
      if (d > 96) far += 1;
    }
    assert.ok(far / (page.width * page.height) < 0.03, `the page's title differs from the desktop's in ${far} pixels`);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
});

test('the first start takes Reduce motion from the browser\'s prefers-reduced-motion', async () => {
  for (const [value, stored] of [['reduce', 1], ['no-preference', 0]]) {
    const browser = new Browser(profile());
    try {
      await browser.open('about:blank');
      await browser.send('Emulation.setEmulatedMedia',
        { features: [{ name: 'prefers-reduced-motion', value }] }, browser.session);
      await browser.send('Page.navigate', { url: `${server.base}index.html` }, browser.session);
      await browser.waitFor('window.bagwrightFirstFrame', 'the first frame');
      const prefs = JSON.parse(await browser.evaluate("Module.FS.readFile('/data/preferences.json', { encoding: 'utf8' })"));
      assert.equal(prefs.ints.reduce_motion, stored, `${value}: ${JSON.stringify(prefs)}`);
    } finally {
      await browser.close();
    }
  }
});
