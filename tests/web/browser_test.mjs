// The browser build in headless Chromium (Debian's, through playwright-core), at a phone's size held
// upright: the page loads, a tap starts the game, self-play plays the first level in the page by
// the game's own taps, the analytics log in the page's data folder has the level's events, and after a
// reload (the data folder comes back from IndexedDB) the next run plays the second level with the coins
// of the first kept. Screenshots of the start page, the first frame, the level and its end go to the
// folder given (build/web/screenshots by default). Prints the figures: the download gzipped, the time
// to the first frame on localhost and the frame times of each section, peeling among them.
// Usage: node tests/web/browser_test.mjs [SCREENSHOT_FOLDER]  (after building the web preset)
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(root, 'build', 'web', 'app');
const shots = process.argv[2] || join(root, 'build', 'web', 'screenshots');
const { chromium } = await import(join(root, 'build', 'web-deps', 'node_modules', 'playwright-core', 'index.mjs'));
const { serve } = await import(join(root, 'scripts', 'serve-web.mjs'));

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const levelTimeout = 600000;

function downloadSize() {
  const parts = readdirSync(site).filter((name) => /^sticker-room\.(html|js|wasm|data)$/.test(name));
  const sizes = Object.fromEntries(parts.map((name) => [name, gzipSync(readFileSync(join(site, name)), { level: 9 }).length]));
  const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  return { sizes, total };
}

// One visit: loads the page, taps to start, waits for self-play's level to end. Returns what it saw.
async function visit(context, url, name) {
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.marks && Module.marks.ready, null, { timeout: 120000 });
  await page.screenshot({ path: join(shots, `${name}-start.png`) });
  await page.tap('#play');
  await page.waitForFunction(() => Module.marks.firstFrame, null, { timeout: 60000 });
  const marks = await page.evaluate(() => Module.marks);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(shots, `${name}-first-frame.png`) });
  const playing = Date.now();
  await page.waitForFunction(() => Module.marks.runEnded, null, { timeout: levelTimeout, polling: 500 });
  const levelSeconds = (Date.now() - playing) / 1000;
  await page.screenshot({ path: join(shots, `${name}-level-done.png`) });
  // What reached the data folder, and whether the last copy into IndexedDB is done.
  await page.waitForFunction(() => Module.marks.persisted > 0, null, { timeout: 10000 });
  const analytics = await page.evaluate(() => Module.FS.readFile('/data/analytics.jsonl', { encoding: 'utf8' }));
  await page.close();
  return { lines, errors, marks, levelSeconds, analytics: analytics.trim().split('\n').map((line) => JSON.parse(line)) };
}

function levelComplete(lines) {
  const line = lines.find((text) => text.startsWith('level-complete '));
  assert.ok(line, 'self-play printed no level-complete line:\n' + lines.slice(-20).join('\n'));
  return Object.fromEntries(line.split(' ').slice(1).map((pair) => pair.split('=')).map(([k, v]) => [k, Number(v)]));
}

mkdirSync(shots, { recursive: true });
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/sticker-room.html?autoplay=1&profile`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  // Root cannot use Chromium's sandbox; WebGL 2 runs on SwiftShader, which must be asked for by name.
  args: ['--no-sandbox', '--enable-unsafe-swiftshader'],
});
let failed = 0;
try {
  const context = await browser.newContext(phone);
  const first = await visit(context, url, 'first');
  assert.deepEqual(first.errors, [], 'the page threw');
  const won = levelComplete(first.lines);
  assert.equal(won.level, 1, 'a fresh page plays the first level');
  assert.ok(won.coins > 0, 'the first level pays coins');
  const events = first.analytics.map((entry) => entry.event);
  assert.ok(events.includes('level_started') && events.includes('level_complete'),
            'the analytics log has the level: ' + events.join(', '));
  // The kit names a level by its number and its sticker's ("1-1").
  assert.match(String(first.analytics.find((entry) => entry.event === 'level_complete').params.level), /^1(-|$)/);

  // The same browser profile: the page's storage is what a player's would be after closing the tab.
  const second = await visit(context, url, 'reloaded');
  const next = levelComplete(second.lines);
  assert.equal(next.level, 2, 'after a reload the saved progress goes on with the second level');
  // Self-play spends saved coins on the room's upgrades when they suffice, before it plays.
  const spent = second.lines.filter((text) => /^(upgrade|pen)-bought /.test(text))
    .map((text) => Number(/ price=(\d+)/.exec(text)[1])).reduce((sum, price) => sum + price, 0);
  assert.equal(next.coins, won.coins - spent + next.reward, 'the coins of the first visit are kept');
  assert.ok(second.analytics.length > first.analytics.length, 'the analytics log goes on across visits');

  const size = downloadSize();
  console.log(`web figure: download gzipped ${(size.total / 1048576).toFixed(2)} MB ` +
              Object.entries(size.sizes).map(([name, bytes]) => `${name}=${(bytes / 1048576).toFixed(2)}MB`).join(' '));
  for (const [name, run] of [['first', first], ['reloaded', second]]) {
    const tapToFrame = run.marks.firstFrame - run.marks.tapped;
    console.log(`web figure: ${name} visit: page ready ${run.marks.ready.toFixed(0)} ms after navigation, ` +
                `first frame ${run.marks.firstFrame.toFixed(0)} ms (${tapToFrame.toFixed(0)} ms after the tap), ` +
                `level played in ${run.levelSeconds.toFixed(1)} s`);
  }
  for (const line of second.lines.filter((text) => text.startsWith('profile section='))) console.log('web figure: ' + line);
  console.log('web screenshots: ' + shots);
} catch (error) {
  failed = 1;
  console.error(error);
} finally {
  await browser.close();
  server.close();
}
console.log(`browser test: ${1 - failed} passed, ${failed} failed`);
process.exit(failed);
