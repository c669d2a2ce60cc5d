#!/usr/bin/env node
// The browser build's figures, from localhost in headless Chromium: the size of build/web, the
// time from loading the page to the title's first frame (a first visit each time), and a whole
// autoplay game in the page against the same game in the desktop build (both headless: the
// frames of one game, most of them on the tableau, so the ratio is the frame time's).
// usage: scripts/measure-web.mjs [RUNS]   (after make web, and make run or make bench for build/release)
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, freshProfile, removeProfile } from '../tests/web/browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const web = path.join(root, 'build/web');
const runs = Number(process.argv[2] || 5);
const native = ['build/release', 'build/dev'].map((d) => path.join(root, d, 'bagwright')).find(existsSync);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

let bytes = 0;
for (const f of readdirSync(web)) bytes += statSync(path.join(web, f)).size;
console.log(`build/web: ${(bytes / 1e6).toFixed(2)} MB in ${readdirSync(web).length} files`);

const server = spawn(path.join(root, 'scripts/serve-web'), [web, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve) => server.stdout.once('data', (l) => resolve(/(http:\S+)/.exec(String(l))[1])));

async function inPage(url, expression) {
  const dir = freshProfile();
  const browser = new Browser(dir);
  try {
    await browser.open(url);
    return await browser.waitFor(expression, expression, 600000);
  } finally {
    await browser.close();
    removeProfile(dir);
  }
}

const first = [];
for (let i = 0; i < runs; ++i) first.push(await inPage(`${base}index.html`, 'window.bagwrightFirstFrame'));
console.log(`title's first frame after loading: median ${median(first).toFixed(0)} ms over ${runs} loads ` +
  `(${first.map((t) => t.toFixed(0)).join(', ')})`);

const seed = '4';
const page = [];
const desktop = [];
for (let i = 0; i < runs; ++i) {
  page.push(await inPage(`${base}index.html?autoplay&seed=${seed}&players=3`,
    'window.bagwrightFinished && window.bagwrightFinished - window.bagwrightStarted'));
  const data = mkdtempSync(path.join(tmpdir(), 'bagwright-measure-'));
  const start = process.hrtime.bigint();
  const run = spawnSync(native, ['--headless', '--autoplay', '--seed', seed, '--players', '3', '--data-dir', data,
    '--content', path.join(root, 'content')]);
  desktop.push(Number(process.hrtime.bigint() - start) / 1e6);
  rmSync(data, { recursive: true, force: true });
  if (run.status !== 0) throw new Error(`${native} failed: ${run.stderr}`);
}
console.log(`a whole three-player autoplay game (seed ${seed}): page median ${median(page).toFixed(0)} ms, ` +
  `desktop (${path.relative(root, native)}) median ${median(desktop).toFixed(0)} ms, ` +
  `ratio ${(median(page) / median(desktop)).toFixed(2)}x`);
server.kill();
