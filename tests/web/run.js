// The browser tests and figures of the hub's page, in Debian's headless Chromium.
//   node run.js smoke PAGE_DIR    the hub, a mission played to its result, a reload that keeps it
//   node run.js test PAGE_DIR     the whole suite
//   node run.js bench PAGE_DIR    download sizes, start and frame times (medians)
// The app's own automation scripts drive the page (?script=...); each run ends with the exit code
// the page reports. Chromium and the server are bounded in time and always stopped.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync, spawn } = require('child_process');
const puppeteer = require('puppeteer-core');
const { start } = require('./serve.js');
const { comparePictures } = require('./pictures.js');

const root = path.resolve(__dirname, '..', '..');
const devMoneyKey = 'DEV-ONLY-money-key-not-for-prod!';
const devConfig = `HUB_MONEY_KEY = ${devMoneyKey}\nHUB_ADS_APP_KEY = deadbeef0\n`;
const dataDir = '/home/web_user/.local/share/game-hub';  // the page's data folder (hub_pre.js)
const kRunLimitMs = 15 * 60 * 1000;  // the whole run, whatever hangs
const kScriptLimitMs = 120 * 1000;    // one script in the page
const kChildLimitMs = 150 * 1000;     // a relay the suite starts
const desktopSize = { width: 540, height: 960, deviceScaleFactor: 1 };  // the scripts' pixels

function chromiumPath() {
  if (process.env.HUB_CHROMIUM) return process.env.HUB_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set HUB_CHROMIUM');
}

// A browser with a fresh profile; `profile` keeps one across browsers (a browser restart).
async function launch(profile) {
  const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                            userDataDir: profile, timeout: 60000, protocolTimeout: 120000 });
}

// The page opened at `query` (?script=...), its console collected.
async function open(browser, base, query, viewport = desktopSize) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  await page.setViewport(viewport);
  await page.goto(base + query, { waitUntil: 'load', timeout: 60000 });
  page.lines = lines;
  return page;
}

// Waits until `test` holds in the page; fails at once when the page's app ended before.
async function waitFor(page, test, limitMs, what) {
  try {
    await page.waitForFunction(`(${test})() || window.hubExit !== undefined`, { timeout: limitMs, polling: 50 });
  } catch (e) {
    throw new Error(`${what}: not within ${limitMs / 1000} s\n${page.lines.slice(-15).join('\n')}`);
  }
  if (!(await page.evaluate(test)))
    throw new Error(`${what}: the page ended first (exit code ${await page.evaluate(() => window.hubExit)})\n` +
                    page.lines.slice(-15).join('\n'));
}

// Runs a script in a page to its end; fails with the app's own message when it fails.
async function play(browser, base, query, viewport) {
  const page = await open(browser, base, query, viewport);
  await waitFor(page, () => window.hubExit !== undefined, kScriptLimitMs, query);
  const code = await page.evaluate(() => window.hubExit);
  await page.waitForFunction(() => window.hubPersistIdle(), { timeout: 10000, polling: 50 });
  if (code !== 0) throw new Error(`${query}: exit code ${code}\n${page.lines.slice(-15).join('\n')}`);
  return page;
}

// Closes a page that may have closed itself.
async function close(page) {
  await page.close().catch(() => {});
}

// Waits for the page's script to end and closes the page; fails unless it passed.
async function finished(page, what) {
  await waitFor(page, () => window.hubExit !== undefined, kScriptLimitMs, what);
  const code = await page.evaluate(() => window.hubExit);
  await close(page);
  if (code !== 0) throw new Error(`${what}: exit code ${code}\n${page.lines.slice(-10).join('\n')}`);
}

function script(name, flags = '') {
  return `?script=${name}${flags ? '&' + flags : ''}`;
}

// Serves tests/app/NAME with its screenshot path filled in, under /tests/web/filled/NAME.
function filled(server, name) {
  const text = fs.readFileSync(path.join(root, 'tests', 'app', name), 'utf8').replace('SHOT', '/tmp/shot.png');
  server.overrides.set('/tests/web/filled/' + name, text);
  return 'tests/web/filled/' + name;
}

// ---- the payout relay ------------------------------------------------------------------------

// A program of the desktop build (scripts/web --test builds the two the suite uses).
function desktopProgram(name) {
  const file = path.join(root, 'build', 'app', name);
  if (!fs.existsSync(file)) throw new Error(`no ${file}: build it with scripts/build ${name}`);
  return file;
}

// Every child process the suite starts, each bounded in time and stopped at the end whatever
// happens.
const children = new Set();

function startChild(program, args, env) {
  const child = spawn(program, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  children.add(child);
  const limit = setTimeout(() => child.kill('SIGKILL'), kChildLimitMs);
  child.on('exit', () => {
    clearTimeout(limit);
    children.delete(child);
  });
  child.output = '';
  for (const stream of [child.stdout, child.stderr]) stream.on('data', (d) => { child.output += d; });
  return child;
}

// Resolves with the first match of `pattern` in the child's output; fails if it ends first.
function awaitOutput(child, pattern, what) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => finish(new Error(`${what}: not started within 20 s\n${child.output}`)), 20000);
    const look = () => {
      const found = child.output.match(pattern);
      if (found) finish(null, found);
    };
    const ended = () => finish(new Error(`${what} ended at start:\n${child.output}`));
    const finish = (error, found) => {
      clearTimeout(timer);
      child.stdout.off('data', look);
      child.stderr.off('data', look);
      child.off('exit', ended);
      error ? reject(error) : resolve(found);
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('exit', ended);
    look();
  });
}

function stopChild(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve();
    child.on('exit', () => resolve());
    child.kill('SIGTERM');
    setTimeout(() => child.kill('SIGKILL'), 5000);
  });
}

// The real relay on a free loopback port over plain HTTP, allowing the page's origin; its store
// in `dir`. Its mailer aims at a closed port: intake answers without waiting for mail.
async function startRelay(dir, origin) {
  const relay = startChild(desktopProgram('hub-relay'), ['--data-dir', dir], {
    HUB_MONEY_KEY: devMoneyKey,
    HUB_RELAY_LISTEN: '127.0.0.1:0', HUB_RELAY_ORIGINS: origin, HUB_RELAY_STORE: path.join(dir, 'relay.db'),
    HUB_SMTP_HOST: '127.0.0.1', HUB_SMTP_PORT: '9', HUB_SMTP_USER: 'desk@mail.example.com',
    HUB_SMTP_PASSWORD: 'abcdefghijklmnop', HUB_PAYOUT_MAILBOX: 'payout@example.com',
  });
  const [, port] = await awaitOutput(relay, /listening on http:\/\/127\.0\.0\.1:(\d+)/, 'hub-relay');
  relay.url = `http://127.0.0.1:${port}`;
  return relay;
}

// The desktop tests' stand-in relay (tests/app/fake_relay.py), answering every post with `status`
// and writing what it received to `dir`/request-N.json.
async function startFakeRelay(dir, status) {
  const relay = startChild('python3', [path.join(root, 'tests', 'app', 'fake_relay.py'), dir, String(status)], {});
  const [, port] = await awaitOutput(relay, /ready (\d+) /, 'fake_relay.py');
  relay.url = `http://127.0.0.1:${port}`;
  return relay;
}

// The page's store holding a balance of `dollars`: the settings table of settings.db (as
// platform/store/settings_store.cpp keeps it) with the money text the desk's tool makes under the
// development key, put in the browser's storage of the page's origin before the page loads.
async function giveBalance(browser, base, dir, dollars) {
  const moneyText = execFileSync(desktopProgram('hub-desk'), ['money', 'encode', String(dollars)], {
    env: { ...process.env, HUB_MONEY_KEY: devMoneyKey }, encoding: 'utf8', timeout: 30000 }).trim();
  const file = path.join(dir, 'settings.db');
  execFileSync('python3', ['-c', `import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
db.execute("INSERT INTO settings VALUES ('MoneyStr', 2, ?)", (sys.argv[2],))
db.commit()`, file, moneyText], { timeout: 30000 });
  const bytes = fs.readFileSync(file).toString('base64');
  const page = await browser.newPage();
  await page.goto(base + 'hub.conf');  // the page's origin, without the page
  await page.evaluate((key, bytes) => new Promise((resolve, reject) => {
    const request = indexedDB.open('game-hub', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      transaction.objectStore('files').put(Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)), key);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), dataDir + '/settings.db', bytes);
  await close(page);
  return moneyText;
}

// Fails unless `body` is the withdraw request for `moneyText`, exactly: five strings, nothing else.
function checkWithdrawRequest(body, moneyText) {
  const request = JSON.parse(body);
  const fields = Object.keys(request).sort().join(' ');
  if (fields !== 'address balance id moneyText playerEmail') throw new Error('the request holds ' + body);
  const expected = { address: 'jo@example.com', balance: '12.5', moneyText, playerEmail: 'null' };
  for (const [field, value] of Object.entries(expected))
    if (request[field] !== value) throw new Error(`${field}: ${JSON.stringify(request[field])} in ${body}`);
  if (!/^[0-9a-f]{32}$/.test(request.id)) throw new Error('id: ' + request.id);
  return request.id;
}

// The withdrawal's taps (tests/web/scripts/withdraw.txt) followed by `then`.
function withdrawing(then) {
  return fs.readFileSync(path.join(__dirname, 'scripts', 'withdraw.txt'), 'utf8') + then;
}

// Plays the script `text` in a page whose hub.conf names the relay at `relayUrl`.
async function playWithRelay(browser, base, server, relayUrl, text) {
  server.overrides.set('/hub.conf', devConfig + `HUB_PAYOUT_RELAY = ${relayUrl}\n`);
  server.overrides.set('/tests/web/filled/relay.txt', text);
  try {
    await close(await play(browser, base, script('tests/web/filled/relay.txt', 'fast')));
  } finally {
    server.overrides.delete('/hub.conf');
  }
}

// ---- the tests ------------------------------------------------------------------------------

const smokeTests = {
  // The hub, a mission to its result (the tickets it pays), and a reload that shows them.
  async 'a mission pays and a reload keeps the tickets'({ browser, base }) {
    await close(await play(browser, base, script('tests/web/scripts/mission.txt', 'stand-ins&fast&seed=1')));
    await close(await play(browser, base, script('tests/web/scripts/kept.txt', 'fast')));
  },
};

const suiteTests = {
  ...smokeTests,

  // The tab is closed as soon as the store holds the payout: the next visit shows it.
  async 'a tab closed right after a payout keeps it'({ browser, base }) {
    const page = await open(browser, base, script('tests/web/scripts/mission_then_idle.txt', 'stand-ins&fast&seed=1'));
    await waitFor(page, () => Module.hubLog.includes('Wallet: tickets 20'), kScriptLimitMs, 'the payout');
    await close(page);
    await close(await play(browser, base, script('tests/web/scripts/kept.txt', 'fast')));
  },

  // The browser closed and started again on the same profile.
  async 'a browser restart keeps the tickets'({ base, profile }) {
    const first = await launch(profile);
    try {
      await close(await play(first, base, script('tests/web/scripts/mission.txt', 'stand-ins&fast&seed=1')));
    } finally {
      await first.close();
    }
    const second = await launch(profile);
    try {
      await close(await play(second, base, script('tests/web/scripts/kept.txt', 'fast')));
    } finally {
      await second.close();
    }
  },

  // The desktop's end-to-end scripts, played in the page.
  async 'Doda Dur to its result, a revive and the game-over bar'({ browser, base, server }) {
    server.overrides.set('/hub.conf', devConfig + 'HUB_ADS_VIDEO_SECONDS = 1\nHUB_ADS_INTERSTITIAL_SECONDS = 1\n');
    try {
      await close(await play(browser, base, script(filled(server, 'dodadur_revive.txt'), 'scene=2&seed=1&fast')));
    } finally {
      server.overrides.delete('/hub.conf');
    }
  },
  async 'Dadivu Zer from the hub'({ browser, base, server }) {
    await close(await play(browser, base, script(filled(server, 'dadivuzer_script.txt'), 'fast')));
  },
  async 'the spin wheel turns and pays'({ browser, base }) {
    await close(await play(browser, base, script('tests/web/scripts/spin_wheel.txt', 'fast')));
  },

  // A failing script reports where and what, as on the desktop.
  async 'a failed expectation ends the page with its message'({ browser, base }) {
    const page = await open(browser, base, script('tests/web/scripts/failing.txt', 'fast'));
    await waitFor(page, () => window.hubExit !== undefined, kScriptLimitMs, 'the failure');
    const code = await page.evaluate(() => window.hubExit);
    const notice = await page.$eval('#failure', (e) => (e.hidden ? '' : e.textContent));
    await close(page);
    if (code !== 1) throw new Error('exit code ' + code);
    if (!notice.includes('failing.txt:2: expect-text: TicketsText: expected "7", found "0"'))
      throw new Error('the notice says: ' + notice);
  },

  // A browser that keeps nothing (private modes, storage refused): the hub plays on and the page
  // says once that progress will not be saved.
  async 'refused storage: play goes on, and the page says so'({ browser, base }) {
    const page = await browser.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    page.lines = lines;
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new Error('storage refused'); } });
    });
    await page.setViewport(desktopSize);
    await page.goto(base + script('tests/web/scripts/mission.txt', 'stand-ins&fast&seed=1'));
    await waitFor(page, () => !document.getElementById('storage-notice').hidden, 30000, 'the notice');
    await finished(page, 'the mission');
    const warnings = lines.filter((l) => l.includes('progress will not be saved'));
    if (warnings.length !== 1) throw new Error('warned ' + warnings.length + ' times');
  },

  // Settings come from hub.conf beside the page, checked as on the desktop; no secret shows.
  async 'a bad money key stops the page with a message that hides it'({ browser, base, server }) {
    const secret = 'short-secret-key';
    server.overrides.set('/hub.conf', `HUB_MONEY_KEY = ${secret}\nHUB_ADS_APP_KEY = deadbeef0\n`);
    try {
      const page = await open(browser, base, '');
      await waitFor(page, () => window.hubExit !== undefined, 30000, 'the settings check');
      const notice = await page.$eval('#failure', (e) => e.textContent);
      const everything = page.lines.join('\n') + notice;
      await close(page);
      if (!notice.includes('HUB_MONEY_KEY')) throw new Error('the notice says: ' + notice);
      if (everything.includes(secret)) throw new Error('the key was shown');
    } finally {
      server.overrides.delete('/hub.conf');
    }
  },

  // Real input: a touch on a phone and a mouse click on a desktop open the wheel from the
  // "Spin wheel" tile; the browser's back button pauses a mission as the back key does.
  async 'touch, the mouse and the back button'({ browser, base }) {
    const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const cases = [
      [phone, (page) => page.touchscreen.tap(66, 415)],
      [desktopSize, (page) => page.mouse.click(100, 626)],
    ];
    for (const [viewport, tap] of cases) {
      const page = await open(browser, base, script('tests/web/scripts/touch.txt'), viewport);
      await waitFor(page, () => window.hubFirstFrameMs !== undefined, 30000, 'the hub');
      await new Promise((r) => setTimeout(r, 1000));
      await tap(page);
      await finished(page, 'the tap');
    }
    const page = await open(browser, base, script('tests/web/scripts/back.txt', 'scene=103'));
    await waitFor(page, () => window.hubFirstFrameMs !== undefined, 30000, 'the mission');
    await new Promise((r) => setTimeout(r, 1500));
    await page.evaluate(() => history.back());
    await finished(page, 'the back button');
  },

  // A withdrawal from the profile through the real relay (the desktop build's hub-relay, on
  // loopback over plain HTTP, allowing the page's origin): the relay takes exactly the request
  // the page posted, and the page shows it sent and the balance gone.
  async 'a withdrawal goes to the payout relay and empties the balance'({ browser, base, server, scratch }) {
    const moneyText = await giveBalance(browser, base, scratch, 12.5);
    const relay = await startRelay(scratch, base.replace(/\/$/, ''));
    try {
      await playWithRelay(browser, base, server, relay.url, withdrawing(
        'await-text WithdrawStatus Request sent. Your payout is on its way.\n' +
        'expect-text WithdrawBalance $0\nexpect-text MoneyText $0\n'));
    } finally {
      await stopChild(relay);
    }
    // What the relay stored, field by field (it refuses a request with any other field); its
    // mailer has no mail server, so the request is still queued.
    const stored = JSON.parse(execFileSync('python3', ['-c', `import json, sqlite3, sys
fields = ["id", "address", "balance", "moneyText", "playerEmail", "state"]
rows = sqlite3.connect(sys.argv[1]).execute(
    "SELECT id, address, balance, money_text, player_email, state FROM withdrawals").fetchall()
print(json.dumps([dict(zip(fields, row)) for row in rows]))`, path.join(scratch, 'relay.db')],
                                           { encoding: 'utf8', timeout: 30000 }));
    if (stored.length !== 1) throw new Error('the relay holds ' + JSON.stringify(stored));
    const [{ state, ...request }] = stored;
    if (state !== 'queued') throw new Error('the request is ' + state);
    checkWithdrawRequest(JSON.stringify(request), moneyText);
  },

  // A relay that answers 503 (the stand-in, which keeps what it received): the page says it
  // will try again, keeps the balance and the address, and the next visit sends the same
  // request again (the pending request was kept in the browser's storage).
  async 'a relay in trouble (503): the balance stays and the next visit resends the request'({ browser, base, server, scratch }) {
    const moneyText = await giveBalance(browser, base, scratch, 12.5);
    const received = path.join(scratch, 'received');
    fs.mkdirSync(received);
    const relay = await startFakeRelay(received, 503);
    const retry = 'await-text WithdrawStatus Not sent yet. We will try again shortly.\n' +
                  'expect-text WithdrawBalance $12.5\nexpect-text MoneyText $12.5\n' +
                  'expect-text emailIF jo@example.com\nexpect-active WithdrawButFunc\n';
    try {
      await playWithRelay(browser, base, server, relay.url, withdrawing(retry));
      await playWithRelay(browser, base, server, relay.url,
                          'frames 3\ntap ProfileButton\nwait 0.5\ntap ShowWithdrawUi\nwait 0.5\n' + retry);
    } finally {
      await stopChild(relay);
    }
    const bodies = fs.readdirSync(received).sort().map((f) => fs.readFileSync(path.join(received, f), 'utf8'));
    if (bodies.length !== 2) throw new Error('the relay received ' + bodies.length + ' requests');
    const ids = bodies.map((body) => checkWithdrawRequest(body, moneyText));
    if (ids[0] !== ids[1]) throw new Error('the next visit sent a new id: ' + ids.join(' then '));
  },

  // The hub at two phone sizes (portrait, touch, device pixels), against reference pictures.
  async 'the hub looks as it should at 360 x 640 and 430 x 932'({ browser, base }) {
    for (const [width, height, ratio] of [[360, 640, 2], [430, 932, 3]]) {
      const viewport = { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true };
      const page = await play(browser, base, script('tests/web/scripts/still_hub.txt', 'fast&seed=1&clock=2026-03-05T12:00:00Z'), viewport);
      const name = `hub-${width}x${height}.png`;
      const shot = path.join(os.tmpdir(), `hub-web-${process.pid}-${name}`);
      await page.screenshot({ path: shot });
      const reference = path.join(__dirname, 'reference', name);
      if (process.env.HUB_WEB_UPDATE_REFERENCES || !fs.existsSync(reference)) fs.copyFileSync(shot, reference);
      const verdict = await comparePictures(page, shot, reference);
      await close(page);
      if (!verdict.ok) throw new Error(`${name}: ${verdict.why} (this run's picture: ${shot})`);
      fs.rmSync(shot);
    }
  },
};

// Each test plays in a browser context of its own: its own storage, as a new player.
async function runTests(tests, context) {
  let failed = 0;
  for (const [name, test] of Object.entries(tests)) {
    const started = Date.now();
    const own = await context.browser.createBrowserContext();
    const scratch = fs.mkdtempSync(path.join(context.profiles, 'test-'));
    try {
      await test({ ...context, browser: own, scratch });
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}\n${String(e.stack || e).split('\n').map((l) => '     ' + l).join('\n')}`);
    } finally {
      await own.close().catch(() => {});
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  }
  console.log(`${Object.keys(tests).length - failed} passed, ${failed} failed`);
  return failed === 0;
}

// ---- the figures ----------------------------------------------------------------------------

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

// Work per animation frame while `query` plays (the page reports each frame's time).
async function frameTimes(browser, base, query, seconds, skip = 30) {
  const page = await browser.newPage();
  await page.setViewport({ width: 430, height: 932, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(() => { window.hubFrames = []; });
  await page.goto(base + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 60000 });
  await page.evaluate(() => { Module.hubOnFrame = (ms) => window.hubFrames.push(ms); });
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const frames = await page.evaluate(() => window.hubFrames);
  await page.close();
  return frames.slice(skip);  // past the scene's first frames
}

async function runBench({ browser, base, pageDir }) {
  const sizes = ['hub.wasm', 'hub.data'].map((f) => fs.readFileSync(path.join(pageDir, f)));
  const raw = sizes.reduce((n, b) => n + b.length, 0);
  const packed = sizes.reduce((n, b) => n + zlib.gzipSync(b, { level: 9 }).length, 0);
  console.log(`download: wasm + data ${(raw / 1e6).toFixed(2)} MB, gzip ${(packed / 1e6).toFixed(2)} MB (targets 10 / 4 MB)`);

  const starts = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.newPage();
    await page.setViewport({ width: 430, height: 932, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(base, { waitUntil: 'load' });
    await page.waitForFunction(() => window.hubFirstFrameMs !== undefined, { timeout: 60000 });
    starts.push(await page.evaluate(() => window.hubFirstFrameMs));
    await page.close();
  }
  console.log(`navigation to the hub's first frame: median ${median(starts).toFixed(0)} ms of 7 (target 1500)`);

  const scene = await frameTimes(browser, base, script('tests/web/scripts/open_mission.txt'), 6, 10);
  console.log(`longest frame while a mission scene opens: ${Math.max(...scene).toFixed(1)} ms (target 100)`);

  const plays = {
    hub: '',
    'Ball Fall': '?scene=17',
    RidEvu: '?scene=13',
    'Veduvu Zazo': '?scene=4',
    'Daruz Ivozoz': '?scene=3',
  };
  for (const [name, query] of Object.entries(plays)) {
    const frames = await frameTimes(browser, base, query, 8, 60);
    const slow = frames.filter((ms) => ms > 1000 / 60).length;
    console.log(`${name} frame (its first screen, animating): median ${median(frames).toFixed(2)} ms, 95th ${percentile(frames, 0.95).toFixed(2)} ms, ` +
                `${slow} of ${frames.length} over a 60th (target 4 ms)`);
  }
  return true;
}

// ---- the run --------------------------------------------------------------------------------

async function main() {
  const [mode, pageDir] = process.argv.slice(2);
  if (!['smoke', 'test', 'bench'].includes(mode) || !pageDir) {
    console.error('usage: node run.js smoke|test|bench PAGE_DIR');
    return 2;
  }
  const profiles = fs.mkdtempSync(path.join(os.tmpdir(), 'hub-web-'));
  const server = await start(pageDir, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let browser = null;
  const limit = setTimeout(() => {
    console.error(`browser run: over ${kRunLimitMs / 60000} minutes; stopping`);
    if (browser && browser.process()) browser.process().kill('SIGKILL');
    for (const child of children) child.kill('SIGKILL');
    fs.rmSync(profiles, { recursive: true, force: true });
    process.exit(1);
  }, kRunLimitMs);
  try {
    browser = await launch(path.join(profiles, 'main'));
    const context = { browser, base, server, pageDir, profiles, profile: path.join(profiles, 'restart') };
    const ok = mode === 'bench' ? await runBench(context)
                                : await runTests(mode === 'smoke' ? smokeTests : suiteTests, context);
    return ok ? 0 : 1;
  } finally {
    clearTimeout(limit);
    if (browser) await browser.close().catch(() => browser.process() && browser.process().kill('SIGKILL'));
    await Promise.all([...children].map(stopChild));
    server.close();
    fs.rmSync(profiles, { recursive: true, force: true });
  }
}

process.on('unhandledRejection', (e) => console.error('browser run: ' + (e && e.stack || e)));

main().then((code) => process.exit(code), (e) => {
  console.error(e);
  process.exit(1);
});
