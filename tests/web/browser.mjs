// Headless Chromium for the page's tests: started with the flags this machine needs, driven over
// the DevTools protocol on a pipe (no port, no packages), or run once with --dump-dom.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const chromium = process.env.CHROMIUM || 'chromium';

export function freshProfile() {
  return mkdtempSync(path.join(tmpdir(), 'bagwright-web-profile-'));
}

export function removeProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

function flags(profile, extra) {
  const list = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`];
  // Chromium will not start as root without it; nobody else needs it.
  if (process.getuid && process.getuid() === 0) list.push('--no-sandbox');
  return list.concat(extra);
}

/** Runs the page until the browser's virtual clock has spent `budget` ms; returns the DOM. */
export function dumpDom(url, profile, { budget = 900000, timeout = 600000, size = '540,960' } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(chromium, flags(profile, [`--window-size=${size}`, `--virtual-time-budget=${budget}`,
      '--dump-dom', url]), { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    const timer = setTimeout(() => { child.kill('SIGKILL'); reject(new Error(`${url}: no DOM after ${timeout} ms\n${err}`)); }, timeout);
    child.on('close', () => { clearTimeout(timer); resolve(out); });
  });
}

/** The text of the element with id `status`, from a dumped DOM. */
export function statusOf(dom) {
  const m = /<div id="status">([^<]*)<\/div>/.exec(dom);
  return m ? m[1].split('\n').filter((l) => l) : [];
}

/** A browser on a pipe: `evaluate` runs an expression in the page, `kill` ends it at once. */
export class Browser {
  constructor(profile, size = '540,960') {
    this.child = spawn(chromium, flags(profile, [`--window-size=${size}`, '--remote-debugging-pipe', 'about:blank']),
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.child.stderr.on('data', () => {});
    this.closed = new Promise((resolve) => this.child.on('close', resolve));
    this.nextId = 1;
    this.console = [];
    this.waiting = new Map();
    let buffer = '';
    this.child.stdio[4].on('data', (chunk) => {
      buffer += chunk;
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.method === 'Runtime.consoleAPICalled') {
          this.console.push(message.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
        } else if (message.method === 'Runtime.exceptionThrown') {
          this.console.push('exception: ' + message.params.exceptionDetails.text + ' ' +
            (message.params.exceptionDetails.exception?.description ?? ''));
        }
        const done = this.waiting.get(message.id);
        if (done) {
          this.waiting.delete(message.id);
          done(message);
        }
      }
    });
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, (reply) => (reply.error ? reject(new Error(`${method}: ${reply.error.message}`)) : resolve(reply.result)));
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async open(url) {
    const { targetId } = await this.send('Target.createTarget', { url });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    this.session = sessionId;
    await this.send('Runtime.enable', {}, sessionId);
    await this.send('Page.enable', {}, sessionId);
  }

  async evaluate(expression) {
    const reply = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true }, this.session);
    if (reply.exceptionDetails) throw new Error(`${expression}: ${reply.exceptionDetails.text}`);
    return reply.result.value;
  }

  /** Polls `expression` until it is truthy; returns its value. */
  async waitFor(expression, what, timeout = 300000) {
    const start = Date.now();
    for (;;) {
      let value;
      try { value = await this.evaluate(expression); } catch (e) { value = undefined; }
      if (value) return value;
      if (Date.now() - start > timeout) throw new Error(`no ${what} after ${timeout} ms`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' }, this.session);
    return Buffer.from(data, 'base64');
  }

  kill() {
    this.child.kill('SIGKILL');
    return this.closed;
  }

  async close() {
    try { await this.send('Browser.close'); } catch (e) { /* already gone */ }
    await this.closed;
  }
}

/** Plays an autoplay address in real time until the page shows its final scores; the status lines. */
export async function playInPage(url, profile) {
  const browser = new Browser(profile);
  try {
    await browser.open(url);
    const status = await browser.waitFor("(() => { const s = document.getElementById('status').textContent;" +
      " return s.includes('final scores: ') && s; })()", `final scores from ${url}`, 600000);
    return status.split('\n').filter((l) => l);
  } finally {
    await browser.close();
  }
}
