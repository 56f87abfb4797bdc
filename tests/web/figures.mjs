// Figures for the browser build (a benchmark, not a test): download sizes, time from page load to the
// first interactive frame, and frames per second while cream pours, at 360 x 640 in headless Chromium.
// Run after scripts/web-build: node tests/web/figures.mjs
import { readFile, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { chromiumOptions, serveBuild } from './serve.mjs';

const { server, origin, root } = await serveBuild();
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const gz = async (name) => gzipSync(await readFile(join(root, name)), { level: 9 }).length;
const wasm = await gz('index.wasm');
const js = await gz('index.js');
const data = await gz('index.data');
console.log(`index.wasm ${kib((await stat(join(root, 'index.wasm'))).size)}, gzipped ${kib(wasm)}`);
console.log(`index.data (assets) ${kib((await stat(join(root, 'index.data'))).size)}, gzipped ${kib(data)}`);
console.log(`index.js gzipped ${kib(js)}; download in all, gzipped: ${kib(wasm + js + data)}`);

const browser = await puppeteer.launch(chromiumOptions);
const open = async (query) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 1, hasTouch: true });
  const start = Date.now();
  let shop = null;
  page.on('console', (m) => {
    if (shop === null && /page: scenes .*Shop/.test(m.text())) shop = Date.now() - start;
  });
  await page.goto(`${origin}/${query}`);
  return { page, start, shopAfter: () => shop };
};

// The shop's first frame, with its Start button live, is the first interactive one.
const first = await open('?mute');
while (first.shopAfter() === null && Date.now() - first.start < 30000) await new Promise((r) => setTimeout(r, 20));
console.log(`page load to the first interactive frame: ${first.shopAfter()} ms`);
await first.page.close();

// The game draws once per browser frame, so the page's frame rate is the game's.
const pour = await open('?demo=pour&mute');
await new Promise((r) => setTimeout(r, 4000));
const fps = await pour.page.evaluate(() => new Promise((resolve) => {
  let frames = 0;
  const t0 = performance.now();
  const tick = () => {
    ++frames;
    if (performance.now() - t0 < 5000) requestAnimationFrame(tick);
    else resolve(frames / ((performance.now() - t0) / 1000));
  };
  requestAnimationFrame(tick);
}));
console.log(`frames per second during a pour at 360 x 640: ${fps.toFixed(1)}`);
await browser.close();
server.close();
