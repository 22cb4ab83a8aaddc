// SPDX-License-Identifier: MIT
// The page's budgets in headless Chromium: its size, compressed; the time from an input on a
// slider to the next paint with the CPU throttled 4x; and the main thread's work per input,
// unthrottled. The size is asserted; the times depend on the machine's load, so they are reported,
// beside those of a bare range input under the same conditions, which show what the browser alone
// costs at that moment, each against its budget: the ratio of the medians 2, the work 4 ms.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { Sizes, useBrowser, webDir, withPage } from './browser.mjs';
import { startServer } from './static_server.mjs';

const SizeBudget = 300 * 1024; // bytes, gzip -9
const PaintBudget = 2; // the page's median input to next paint over a bare input's
const WorkBudget = 4; // ms of the main thread per input, unthrottled
const CpuSlowdown = 4;
const WarmUpInputs = 8;
const MeasuredInputs = 60;

useBrowser();

test('the whole page stays within 300 KB compressed', async () => {
  const ownServer = await startServer(webDir);
  await withPage('phone', { origin: ownServer.origin }, async (page) => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  });
  await ownServer.stop();
  // Everything the page and its service worker fetched: the page, scripts, texts, icons, .wasm.
  const files = [...new Set(ownServer.requested)].map((path) => (path === '/' ? '/index.html' : path));
  let raw = 0;
  let compressed = 0;
  for (const path of files) {
    const bytes = await readFile(join(webDir, path));
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`page size: ${files.length} files, ${(raw / 1024).toFixed(1)} KB, `
    + `${(compressed / 1024).toFixed(1)} KB gzip -9 (budget ${SizeBudget / 1024} KB)`);
  assert.ok(files.includes('/tarvel-core.wasm') && files.includes('/sw.js'), files.join(' '));
  assert.ok(compressed <= SizeBudget, `${compressed} bytes compressed`);
});

// Presses arrow keys on the slider, one at a time from an idle page, and gives for each the time
// from the key's time stamp to a task queued from the next frame, which runs after its paint; and
// the page's own work, from the input's capture to its bubbling up to the window.
async function inputsToPaint(page, slider) {
  await page.evaluate(() => {
    window.inputToPaint = [];
    window.handling = [];
    document.addEventListener('keydown', (event) => {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.inputToPaint.push(performance.now() - event.timeStamp);
        channel.port2.postMessage(null);
      });
    }, { capture: true });
    let start;
    window.addEventListener('input', () => { start = performance.now(); }, { capture: true });
    window.addEventListener('input', () => window.handling.push(performance.now() - start));
  });
  const input = page.locator(slider);
  await input.focus();
  for (let step = 0; step < WarmUpInputs + MeasuredInputs; ++step) {
    // Back and forth over the middle, so that the leaning pole and the list change as well.
    await input.press(step % 8 < 4 ? 'ArrowRight' : 'ArrowLeft');
    await page.waitForFunction((count) => window.inputToPaint.length === count, step + 1);
  }
  const { inputToPaint, handling } = await page.evaluate(() => ({ inputToPaint: window.inputToPaint, handling: window.handling }));
  return { inputToPaint: inputToPaint.slice(WarmUpInputs), handling: handling.slice(WarmUpInputs) };
}

function quantile(times, share) {
  const sorted = [...times].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

const figures = (times) => `median ${quantile(times, 0.5).toFixed(1)} ms, `
  + `90th percentile ${quantile(times, 0.9).toFixed(1)} ms, max ${quantile(times, 1).toFixed(1)} ms`;

// Presses arrow keys as inputsToPaint does, in a trace, and gives the main thread's time per input
// in the tasks that do the page's part: those that dispatch the key's events or draw a frame, with
// everything they run (script, style, layout, paint).
async function mainThreadWork(page, context, slider) {
  const cdp = await context.newCDPSession(page);
  await page.focus(slider);
  const settled = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
  // The keyboard's own presses: a locator's would add its checks' script and frames.
  const press = async (step) => {
    await page.keyboard.press(step % 8 < 4 ? 'ArrowRight' : 'ArrowLeft');
    await settled();
  };
  for (let step = 0; step < WarmUpInputs; ++step)
    await press(step);
  const events = [];
  cdp.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline', transferMode: 'ReportEvents' });
  for (let step = 0; step < MeasuredInputs; ++step)
    await press(step);
  await cdp.send('Tracing.end');
  await complete;
  await cdp.detach();

  // The page's main thread: where its key events were dispatched.
  const keys = events.filter((event) => event.name === 'EventDispatch' && event.args.data?.type === 'keydown');
  const [main] = keys;
  const onMain = events.filter((event) => event.ph === 'X' && event.pid === main.pid && event.tid === main.tid);
  const pagesPart = new Set(['EventDispatch', 'UpdateLayoutTree', 'Layout', 'Paint', 'PrePaint', 'Commit']);
  const parts = onMain.filter((event) => pagesPart.has(event.name));
  const within = (inner, outer) => inner !== outer && inner.ts >= outer.ts && inner.ts < outer.ts + outer.dur;
  const tasks = onMain.filter((event) => event.name === 'RunTask');
  const work = tasks.filter((task) => !tasks.some((outer) => within(task, outer))
    && parts.some((part) => within(part, task)));
  // The thread's own time (tdur), not the wall clock's, which a busy machine stretches.
  return work.reduce((sum, task) => sum + (task.tdur ?? task.dur), 0) / 1000 / MeasuredInputs;
}

test(`input to next paint with the CPU throttled ${CpuSlowdown}x, and the work per input (reported, not asserted)`, async () => {
  for (const size of Object.keys(Sizes)) {
    await withPage(size, { hash: '#r=-3|-2|1|2|1|0|0|-1|0|0|0|0|0|0|0' }, async (page, context) => {
      // The heaviest step there is: a type chosen, so that every row's mark follows the ratings.
      await page.click('#list button:text-is("Гюго, ESFJ")');
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: CpuSlowdown });
      const { inputToPaint, handling } = await inputsToPaint(page, '#slider-5');

      const bare = await context.newPage();
      await bare.setContent('<!DOCTYPE html><input type="range" min="-4" max="4" value="0">');
      const bareCdp = await context.newCDPSession(bare);
      await bareCdp.send('Emulation.setCPUThrottlingRate', { rate: CpuSlowdown });
      const bareTimes = await inputsToPaint(bare, 'input');
      await bare.close();

      const ratio = quantile(inputToPaint, 0.5) / quantile(bareTimes.inputToPaint, 0.5);
      console.log(`${size}, CPU ${CpuSlowdown}x slower, a type chosen, ${MeasuredInputs} inputs: `
        + `input to next paint ${figures(inputToPaint)}; `
        + `the page's handler ${figures(handling)}; a bare range input ${figures(bareTimes.inputToPaint)}; `
        + `the page's median ${ratio.toFixed(2)}x the bare input's (${ratio <= PaintBudget ? 'within' : 'over'} the budget of ${PaintBudget}x)`);

      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      const work = await mainThreadWork(page, context, '#slider-6');
      const plain = await context.newPage();
      await plain.setContent('<!DOCTYPE html><input type="range" min="-4" max="4" value="0">');
      const bareWork = await mainThreadWork(plain, context, 'input');
      await plain.close();
      console.log(`${size}, main thread per input, unthrottled: ${work.toFixed(2)} ms `
        + `(${work <= WorkBudget ? 'within' : 'over'} the budget of ${WorkBudget} ms); a bare range input ${bareWork.toFixed(2)} ms`);
    });
  }
});
