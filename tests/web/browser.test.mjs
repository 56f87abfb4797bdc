// Plays the browser build (build/web, made by scripts/web-build) in headless Chromium on software GL
// at 360 x 640 and DPR 1: the page loads cleanly, a real touch reaches gameplay, the autoplay finishes
// two levels with a picture at every stage, and progress survives a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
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
async function open(context, query = '', prepare = async () => {}) {
  const page = await context.newPage();
  await prepare(page);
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

// A fade (the camera's white flash) runs on game time, which a slow machine stretches: a blank
// picture is taken again for a while before it counts.
async function assertNotBlank(page, what, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const shot = await page.screenshot({ type: 'png' });
    if (shot.length > kNotBlankBytes) return shot;
    if (Date.now() > deadline) assert.fail(`${what}: the screenshot looks blank (${shot.length} bytes)`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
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

// Photos as the game saved them in the data folder: size, and how many colours a sample of pixels has.
const photosIn = (page) => page.evaluate(async () => {
  const photos = {};
  for (const name of FS.readdir('/data').filter((n) => /^frostova_\d+\.png$/.test(n))) {
    const image = await createImageBitmap(new Blob([FS.readFile(`/data/${name}`)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels.slice(i, i + 3).join());
    photos[name] = { width: image.width, height: image.height, colours: colours.size };
  }
  return photos;
});

// The first share finds the Web Share API (a stand-in that keeps the file), later ones the download.
async function shareOnceThenDownload(page, downloads) {
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.evaluateOnNewDocument(() => {
    window.sharedFiles = [];
    navigator.canShare = (data) => window.sharedFiles.length === 0 && data.files.length === 1;
    navigator.share = async ({ files }) => {
      const bytes = new Uint8Array(await files[0].arrayBuffer());
      window.sharedFiles.push({ name: files[0].name, type: files[0].type, size: bytes.length,
                                png: String.fromCharCode(...bytes.slice(1, 4)) });
    };
  });
}

test('autoplay completes two levels, every stage drawn, and a reload keeps the progress', { timeout: kAutoplaySeconds * 1000 + 120000 }, async () => {
  const context = await browser.createBrowserContext();
  const downloads = mkdtempSync(join(tmpdir(), 'frostova-downloads-'));
  const { page, log } = await open(context, '?autoplay&levels=2&seed=7&mute&share',
                                   (p) => shareOnceThenDownload(p, downloads));
  // A picture of each stage as the autoplay reaches it: shop, decorating, photo (once the camera's
  // white flash has faded), results, and the first photo zoomed in the gallery.
  const stages = [[/autoplay: scene Shop loaded/, 0], [/autoplay: scene Gameplay loaded/, 0],
                  [/tap CameraButton/, 800], [/tap NextButton/, 0], [/tap PhotoButton/, 1000]];
  let zoomed;
  for (const [stage, settle] of stages) {
    await waitForLine(log, stage, kAutoplaySeconds);
    await new Promise((resolve) => setTimeout(resolve, settle));
    zoomed = await assertNotBlank(page, String(stage));
  }
  // The gallery shows the saved photo: the zoomed picture, full width across the middle of the
  // screen, looks like the file block for block.
  const likeness = await page.evaluate(async (shot) => {
    const blocks = async (blob, crop) => {
      const image = await createImageBitmap(blob);
      const [x, y, w, h] = crop || [0, 0, image.width, image.height];
      const canvas = new OffscreenCanvas(8, 8);
      const g = canvas.getContext('2d');
      g.drawImage(image, x, y, w, h, 0, 0, 8, 8);
      return g.getImageData(0, 0, 8, 8).data;
    };
    const photo = await blocks(new Blob([FS.readFile('/data/frostova_1.png')], { type: 'image/png' }));
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const screen = await blocks(new Blob([bytes], { type: 'image/png' }), [0, 140, 360, 360]);
    let difference = 0;
    for (let i = 0; i < photo.length; ++i) if (i % 4 !== 3) difference += Math.abs(photo[i] - screen[i]);
    return difference / (64 * 3);
  }, zoomed.toString('base64'));
  assert.ok(likeness < 20, `the zoomed gallery photo is ${likeness.toFixed(1)} levels off the saved one`);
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

  // The capture read back from WebGL 2 is a square photo of the cake, one per level.
  const photos = await photosIn(page);
  assert.deepEqual(Object.keys(photos).sort(), ['frostova_1.png', 'frostova_2.png']);
  for (const [name, photo] of Object.entries(photos)) {
    assert.equal(photo.width, photo.height, name);
    assert.ok(photo.width >= 256 && photo.colours > 200, `${name}: ${JSON.stringify(photo)}`);
  }
  // Both results screens shared: first through the Web Share API, then as a download.
  const shared = log.lines.filter((line) => /Share result:/.test(line));
  assert.equal(shared.length, 2, shared.join('\n'));
  assert.match(shared[0], /Shared, selected app: Web Share/);
  assert.match(shared[1], /Shared, selected app: download/);
  const [viaWebShare] = await page.evaluate(() => window.sharedFiles);
  assert.deepEqual({ ...viaWebShare, size: 0 }, { name: 'frostova_1.png', type: 'image/png', size: 0, png: 'PNG' });
  assert.equal(viaWebShare.size, before.files['/data/frostova_1.png']);
  const downloaded = readdirSync(downloads);
  assert.deepEqual(downloaded, ['frostova_2.png']);
  assert.deepEqual(readFileSync(join(downloads, downloaded[0])).length, before.files['/data/frostova_2.png']);
  rmSync(downloads, { recursive: true });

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
