// SPDX-License-Identifier: MIT
// The built page in headless Chromium through Playwright: a phone's size and a desktop's, a static
// server for it, and a fresh browser context per test whose requests and cookies are checked.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { startServer } from './static_server.mjs';

export const webDir = process.env.TARVEL_WEB_DIR;
// The npm packages of the tests, installed next to the page's sources.
export const require = createRequire(join(process.env.TARVEL_WEB_SOURCE, 'package.json'));
const { chromium } = require('playwright-core');

export const Sizes = {
  phone: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  desktop: { viewport: { width: 1280, height: 900 } },
};
const ChromiumFlags = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

let browser;
let server;

// Starts the server and the browser before the file's tests and stops them after.
export function useBrowser() {
  before(async () => {
    server = await startServer(webDir);
    browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ChromiumFlags });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
}

export async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector('body.ready');
}

// A fresh context, its requests watched: each must stay at the page's own origin, and it must
// end with no cookie set.
export async function withPage(size, options, body) {
  const { locale = 'ru-RU', colorScheme = 'light', hash = '', bypassCSP = false, origin = server.origin } = options;
  const context = await browser.newContext({ ...Sizes[size], locale, colorScheme, bypassCSP });
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await open(page, `${origin}/${hash}`);
    await body(page, context);
    assert.deepEqual(errors, []);
    const foreign = requests.filter((url) => !url.startsWith(`${origin}/`) && !url.startsWith('blob:'));
    assert.deepEqual(foreign, [], 'requests beyond the page\'s origin');
    assert.deepEqual(await context.cookies(), []);
  } finally {
    await context.close();
  }
}
