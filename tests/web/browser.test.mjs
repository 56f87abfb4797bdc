// Plays the browser build (build/web, made by scripts/web-build) in headless Chromium on software GL
// at 360 x 640 and DPR 1: the page loads cleanly, a real touch reaches gameplay, the autoplay finishes
// two levels with a picture at every stage, and progress survives a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { chromiumOptions, serveBuild } from './serve.mjs';

// A frame of the game is a picture full of detail; a blank or one-colour 360 x 640 PNG is a few KB.
const kNotBlankBytes = 20000;
// Software GL is slow: two decorated levels take a minute or two.
const kAutoplaySeconds = 420;

let server;
let origin;
let browser;

before(async () => {
  ({ server, origin } = await serveBuild());
  browser = await puppeteer.launch(chromiumOptions);
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a fresh profile (its own IndexedDB) that records the console.
async function open(context, query = '') {
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  const log = { lines: [], errors: [] };
  page.on('console', (message) => {
    log.lines.push(message.text());
    if (message.type() === 'error') log.errors.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  await page.goto(`${origin}/${query}`);
  return { page, log };
}

async function waitForLine(log, pattern, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const line = log.lines.find((text) => pattern.test(text));
    if (line) return line;
    if (log.errors.length) assert.fail(`page error while waiting for ${pattern}: ${log.errors.join('\n')}`);
    if (Date.now() > deadline) assert.fail(`no console line matched ${pattern} in ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const scenesLoaded = (page) => page.evaluate(() => (Module.frostova.scenes || []).join(','));

async function assertNotBlank(page, what) {
  const shot = await page.screenshot({ type: 'png' });
  assert.ok(shot.length > kNotBlankBytes, `${what}: the screenshot looks blank (${shot.length} bytes)`);
}

test('the page loads with no console errors and shows the shop', async () => {
  const context = await browser.createBrowserContext();
  const { page, log } = await open(context);
  await waitForLine(log, /page: scenes .*Shop/, 60);
  await new Promise((resolve) => setTimeout(resolve, 1500)); // the shop's pop-ins
  assert.deepEqual(log.errors, []);
  await assertNotBlank(page, 'shop');
  await context.close();
});

test('a touch tap on Start reaches gameplay and starts the sound', async () => {
  const context = await browser.createBrowserContext();
  const { page, log } = await open(context);
  await waitForLine(log, /page: scenes .*Shop/, 60);
  const audio = () => page.evaluate(() => Module.frostova.audioStates());
  // The browser keeps sound off until the player touches the page.
  assert.ok((await audio()).length > 0, 'no audio context');
  assert.ok((await audio()).every((state) => state === 'suspended'), `before a touch: ${await audio()}`);
  // Start sits at (540, 1600) of the 1080 x 1920 canvas; the client's order must be placed first.
  for (let i = 0; i < 40 && !(await scenesLoaded(page)).includes('Gameplay'); ++i) {
    await page.touchscreen.tap(180, 533);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  assert.match(await scenesLoaded(page), /Gameplay/);
  assert.deepEqual(await audio(), (await audio()).map(() => 'running'));
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the canvas follows the window in portrait, its pixel ratio capped at 2', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await page.goto(`${origin}/?mute`);
  await page.waitForFunction(() => Module.frostova.scenes && Module.frostova.scenes.includes('Shop'), { timeout: 60000 });
  const canvas = () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(await canvas(), { width: 720, height: 1280, cssWidth: 360, cssHeight: 640 });
  // A wide desktop window gets a full-height 9:16 column.
  await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('canvas').height === 700, { timeout: 10000 });
  const wide = await canvas();
  assert.ok(Math.abs(wide.width - 700 * 9 / 16) <= 2 && wide.cssHeight === 700, JSON.stringify(wide));
  await context.close();
});

test('autoplay completes two levels, every stage drawn, and a reload keeps the progress', { timeout: kAutoplaySeconds * 1000 + 120000 }, async () => {
  const context = await browser.createBrowserContext();
  const { page, log } = await open(context, '?autoplay&levels=2&seed=7&mute');
  // A picture of each stage as the autoplay reaches it: shop, decorating, photo, results.
  const stages = [/autoplay: scene Shop loaded/, /autoplay: scene Gameplay loaded/, /tap CameraButton/,
                  /tap NextButton/];
  for (const stage of stages) {
    await waitForLine(log, stage, kAutoplaySeconds);
    await assertNotBlank(page, String(stage));
  }
  await waitForLine(log, /levels: 2 of 2 completed/, kAutoplaySeconds);
  await waitForLine(log, /frostova: exited with code 0/, 60);
  await waitForLine(log, /frostova: storage synced/, 30);
  const before = await page.evaluate(() => {
    const files = {};
    const walk = (dir) => FS.readdir(dir).filter((n) => n !== '.' && n !== '..').forEach((name) => {
      const path = `${dir}/${name}`;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else files[path] = FS.stat(path).size;
    });
    walk('/data');
    return { files, prefs: JSON.parse(FS.readFile('/data/prefs.json', { encoding: 'utf8' })) };
  });
  assert.equal(before.prefs.Frostova_Level, 2);
  assert.deepEqual(log.errors, []);

  const again = await open(context, '?mute');
  await waitForLine(again.log, /page: scenes .*Shop/, 60);
  const after = await again.page.evaluate((paths) => {
    const sizes = {};
    paths.forEach((path) => { sizes[path] = FS.analyzePath(path).exists ? FS.stat(path).size : -1; });
    return { sizes, prefs: JSON.parse(FS.readFile('/data/prefs.json', { encoding: 'utf8' })) };
  }, Object.keys(before.files));
  assert.equal(after.prefs.Frostova_Level, 2);
  // Photos and saves too: every file kept before the reload is there again, whole.
  for (const [path, size] of Object.entries(before.files))
    if (path !== '/data/prefs.json' && !path.includes('analytics')) assert.equal(after.sizes[path], size, path);
  assert.deepEqual(again.log.errors, []);
  await context.close();
});
