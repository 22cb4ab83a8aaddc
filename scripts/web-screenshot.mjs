#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Makes docs/screenshot-phone.png: the page of build/web on a 360 px wide phone screen in headless
// Chromium, with five traits rated, the confidence highlighted and the leading type chosen.
// Run after `make web` and `make web-test-deps`; CHROMIUM names the browser if it is not on the PATH.

import { accessSync, constants } from 'node:fs';
import { createRequire } from 'node:module';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from '../tests/web/static_server.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(join(root, 'web/package.json'))('playwright-core');

// The Chromium that CHROMIUM names, or the first on the PATH.
function chromiumPath() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  for (const folder of process.env.PATH.split(delimiter)) {
    try {
      accessSync(join(folder, 'chromium'), constants.X_OK);
      return join(folder, 'chromium');
    } catch {
      // Not in this folder.
    }
  }
  throw new Error('no chromium on the PATH; name it in CHROMIUM');
}

const server = await startServer(join(root, 'build/web'));
const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  const page = await browser.newPage({
    viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2, locale: 'ru-RU',
  });
  await page.goto(`${server.origin}/#r=-3|-2|1|2|1|0|0|0|0|0|0|0|0|0|0`);
  await page.waitForSelector('body.ready');
  await page.check('#highlight');
  await page.click('#list .entry:first-child button');
  // On a phone the page scrolls in its own box above the leader's bar.
  await page.evaluate(() => document.querySelector('.page').scrollTo(0, 0));
  await page.waitForSelector('#leader:not([hidden])');
  await page.screenshot({ path: join(root, 'docs/screenshot-phone.png') });
} finally {
  await browser.close();
  await server.stop();
}
