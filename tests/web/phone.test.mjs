// SPDX-License-Identifier: MIT
// The page as a phone uses it: real touch sequences on the sliders through the browser's own
// gesture and scroll handling, undo and redo, rows that keep their height, sharing the link, the
// language kept, the leader's bar that covers nothing, ties named, and no bad link that makes the
// page scroll sideways.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { open, useBrowser, webDir, withPage } from './browser.mjs';

const Zero = new Array(15).fill(0);
const ratingText = (ratings) => ratings.join('|');
const textsOf = async (language) => JSON.parse(await readFile(join(webDir, `texts/${language}.json`), 'utf8')).texts;
const russian = await textsOf('ru');
const english = await textsOf('en');
const fill = (text, ...values) => text.trim().replace(/%(\d)/g, (_, number) => values[number - 1]);

useBrowser();

const sliderValues = (page) => page.$$eval('.slider', (sliders) => sliders.map((slider) => Number(slider.value)));
const scrollTop = (page) => page.$eval('.page', (scroller) => scroller.scrollTop);

// Touches as a phone's screen sends them, so that the browser decides on scrolling itself.
async function touchScreen(page, context) {
  const cdp = await context.newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    async swipe(from, to, steps = 10) {
      await send('touchStart', [from]);
      for (let step = 1; step <= steps; ++step) {
        await send('touchMove', [{ x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps }]);
        await page.waitForTimeout(16);
      }
      await send('touchEnd', []);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    },
    async tap(point) {
      await send('touchStart', [point]);
      await send('touchEnd', []);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    },
  };
}

// Where a finger puts a slider at `rating`: the thumb's centre runs from one end to the other,
// half a thumb in from each.
async function pointOf(page, trait, rating) {
  await page.locator(`#slider-${trait}`).scrollIntoViewIfNeeded();
  const box = await page.locator(`#slider-${trait}`).boundingBox();
  const thumb = 28;
  return { x: box.x + thumb / 2 + ((rating + 4) / 8) * (box.width - thumb), y: box.y + box.height / 2 };
}

describe('on a phone\'s touch screen', () => {
  test('a vertical swipe over any slider scrolls the page and leaves every rating', async () => {
    await withPage('phone', {}, async (page, context) => {
      const screen = await touchScreen(page, context);
      for (let trait = 0; trait < 15; ++trait) {
        await page.$eval(`#slider-${trait}`, (slider) => slider.scrollIntoView({ block: 'center' }));
        // On the track at either side and on the thumb, up and a little aslant, and down.
        for (const [rating, dx, dy] of [[3, -8, -150], [0, 0, -120], [-3, 6, 100]]) {
          const from = await pointOf(page, trait, rating);
          const before = await scrollTop(page);
          await screen.swipe(from, { x: from.x + dx, y: from.y + dy });
          assert.notEqual(await scrollTop(page), before, `slider ${trait}: the page scrolled`);
          assert.deepEqual(await sliderValues(page), Zero, `slider ${trait}, from ${rating}`);
        }
      }
      assert.equal(await page.getAttribute('#undo', 'aria-disabled'), 'true');
    });
  });

  test('a tap on the track or the thumb, and a sideways drag, set the rating; each is one step', async () => {
    await withPage('phone', {}, async (page, context) => {
      const screen = await touchScreen(page, context);
      await screen.tap(await pointOf(page, 0, 4));
      await screen.tap(await pointOf(page, 1, -2));
      await screen.tap(await pointOf(page, 0, 4)); // on the thumb: stays
      // Sideways past the slop, wobbling a little, from the thumb and from the track.
      const thumb = await pointOf(page, 2, 0);
      await screen.swipe(thumb, { ...(await pointOf(page, 2, 3)), y: thumb.y + 6 });
      const track = await pointOf(page, 3, 1);
      await screen.swipe(track, { ...(await pointOf(page, 3, -4)), y: track.y - 4 });
      assert.deepEqual(await sliderValues(page), [4, -2, 3, -4, ...Zero.slice(4)]);
      assert.equal(await page.inputValue('#rating-text'), ratingText([4, -2, 3, -4, ...Zero.slice(4)]));

      await page.tap('#undo');
      assert.deepEqual(await sliderValues(page), [4, -2, 3, ...Zero.slice(3)]);
      await page.tap('#undo');
      assert.deepEqual(await sliderValues(page), [4, -2, ...Zero.slice(2)]);
    });
  });
});

describe('undo and redo', () => {
  test('a slider\'s key steps and a drag are one step each; Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and the buttons', async () => {
    await withPage('desktop', {}, async (page) => {
      const state = async () => [await page.getAttribute('#undo', 'aria-disabled'), await page.getAttribute('#redo', 'aria-disabled')];
      assert.deepEqual(await state(), ['true', 'true']);
      await page.focus('#slider-0');
      for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight'])
        await page.keyboard.press(key);
      await page.focus('#slider-1');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowRight'); // back where it began: no step
      await page.keyboard.press('End');
      // A drag with the mouse, over several positions.
      const box = await page.locator('#slider-2').boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      for (const share of [0.6, 0.7, 0.8, 0.15])
        await page.mouse.move(box.x + box.width * share, box.y + box.height / 2);
      await page.mouse.up();
      const dragged = (await sliderValues(page))[2];
      assert.ok(dragged < -1, `dragged to ${dragged}`);
      assert.deepEqual(await state(), ['false', 'true']);

      await page.keyboard.press('Control+z');
      assert.deepEqual(await sliderValues(page), [3, 4, ...Zero.slice(2)]);
      await page.keyboard.press('Control+z');
      assert.deepEqual(await sliderValues(page), [3, ...Zero.slice(1)]);
      await page.click('#undo');
      assert.deepEqual(await sliderValues(page), Zero);
      assert.deepEqual(await state(), ['true', 'false']);
      await page.click('#undo', { force: true }); // nothing left: nothing happens
      assert.deepEqual(await sliderValues(page), Zero);

      await page.keyboard.press('Control+Shift+z');
      assert.deepEqual(await sliderValues(page), [3, ...Zero.slice(1)]);
      await page.keyboard.press('Control+y');
      assert.deepEqual(await sliderValues(page), [3, 4, ...Zero.slice(2)]);
      await page.click('#redo');
      assert.deepEqual(await sliderValues(page), [3, 4, dragged, ...Zero.slice(3)]);
      assert.deepEqual(await state(), ['false', 'true']);
      await page.waitForFunction((hash) => location.hash === hash, '#r=' + ratingText([3, 4, dragged, ...Zero.slice(3)]));

      // A Russian layout writes "я" on the key of Z.
      const cdp = await page.context().newCDPSession(page);
      for (const type of ['rawKeyDown', 'keyUp'])
        await cdp.send('Input.dispatchKeyEvent', { type, modifiers: 2, key: 'я', code: 'KeyZ', windowsVirtualKeyCode: 90 });
      assert.deepEqual(await sliderValues(page), [3, 4, ...Zero.slice(2)]);

      // The rating text's field keeps Ctrl+Z for its own text.
      await page.fill('#rating-text', '1|1');
      await page.keyboard.press('Control+z');
      assert.deepEqual(await sliderValues(page), [3, 4, ...Zero.slice(2)]);
    });
  });

  test('"Сброс", a preset, the combination\'s OK, a link, a file and a paste are one step each', async () => {
    await withPage('phone', { hash: `#r=${ratingText([1, ...Zero.slice(1)])}` }, async (page, context) => {
      // The ratings the page opens with are not a step.
      assert.equal(await page.getAttribute('#undo', 'aria-disabled'), 'true');
      const seen = [await sliderValues(page)];
      const step = async () => seen.push(await sliderValues(page));

      await page.click('#reset');
      await step();
      await page.click('#select');
      await page.click('#preset-types button:text-is("Драйзер, ISFJ")');
      await step();
      await page.click('#select');
      await page.click('#open-combinations');
      await page.check('#combination-types label:has-text("Дон Кихот, ENTP") input');
      const closed = page.$eval('#combinations', (dialog) => new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true })));
      await page.click('#combinations button:text-is("OK")');
      await closed;
      await step();
      await page.evaluate(() => { location.hash = '#r=2|2|0|0|0|0|0|0|0|0|0|0|0|0|0'; });
      await page.waitForFunction(() => document.getElementById('slider-1').value === '2');
      await step();
      await page.setInputFiles('#file', { name: 'a.tarvel', mimeType: 'text/plain', buffer: Buffer.from('-1|0|0|0|0|0|0|0|0|0|0|0|0|0|3\n') });
      await page.waitForFunction(() => document.getElementById('slider-14').value === '3');
      await step();
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.evaluate(() => navigator.clipboard.writeText('0|0|0|0|0|0|0|0|0|0|0|0|0|0|-4'));
      await page.focus('#rating-text');
      await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.press('ControlOrMeta+V');
      await step();
      assert.equal(new Set(seen.map(ratingText)).size, seen.length, seen.map(ratingText).join(' '));

      for (const ratings of seen.slice(0, -1).reverse()) {
        await page.click('#undo');
        assert.deepEqual(await sliderValues(page), ratings);
      }
      assert.equal(await page.getAttribute('#undo', 'aria-disabled'), 'true');
      for (const ratings of seen.slice(1)) {
        await page.click('#redo');
        assert.deepEqual(await sliderValues(page), ratings);
      }
    });
  });
});

// Every row's height, with all sliders at `rating`, through the address.
async function rowHeights(page, rating) {
  const hash = `#r=${ratingText(new Array(15).fill(rating))}`;
  await page.evaluate((next) => { location.hash = next; }, hash);
  await page.waitForFunction((value) => [...document.querySelectorAll('.slider')].every((slider) => slider.value === value), String(rating));
  return page.$$eval('.trait', (rows) => rows.map((row) => row.getBoundingClientRect().height));
}

test('no row changes its height when its rating changes, in either language, from 320 px to the desktop', async () => {
  for (const [size, width] of [['phone', 320], ['phone', 360], ['phone', 390], ['phone', 414], ['desktop', 1280]]) {
    for (const locale of ['ru-RU', 'en-GB']) {
      await withPage(size, { locale }, async (page) => {
        await page.setViewportSize({ width, height: 740 });
        const unrated = await rowHeights(page, 0);
        for (const rating of [4, -4])
          assert.deepEqual(await rowHeights(page, rating), unrated, `${width} px, ${locale}, all at ${rating}`);
      });
    }
  }
});

describe('sharing the link', () => {
  const ratings = [3, -2, 0, 4, ...Zero.slice(4)];

  test('the system\'s share sheet gets the link with the ratings where the browser offers one', async () => {
    let link;
    await withPage('phone', { hash: `#r=${ratingText(ratings)}` }, async (page) => {
      await page.evaluate(() => {
        navigator.share = async (data) => { window.shared = data; };
      });
      await page.click('#share');
      const shared = await page.evaluate(() => window.shared);
      assert.equal(shared.title, 'Тарвель');
      link = shared.url;
      assert.equal(await page.textContent('#copied'), '');
    });
    await withPage('phone', { hash: new URL(link).hash }, async (page) => {
      assert.deepEqual(await sliderValues(page), ratings);
    });
  });

  test('otherwise the link is copied, and the page says so', async () => {
    await withPage('desktop', { hash: `#r=${ratingText(ratings)}` }, async (page, context) => {
      await context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.evaluate(() => { delete Navigator.prototype.share; });
      await page.click('#share');
      assert.equal(await page.textContent('#copied'), fill(russian.linkCopied));
      const copied = new URL(await page.evaluate(() => navigator.clipboard.readText()));
      assert.equal(decodeURIComponent(copied.hash), `#r=${ratingText(ratings)}`);
      assert.equal(copied.origin + copied.pathname, new URL(page.url()).origin + '/');
    });
  });
});

test('the language chosen is kept on the device, and nothing else is', async () => {
  await withPage('phone', { locale: 'ru-RU' }, async (page) => {
    await page.click('button[data-language="en"]');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    await page.fill('#rating-text', ratingText([2, ...Zero.slice(1)]));
    await page.press('#rating-text', 'Enter');
    await open(page, page.url().split('#')[0]);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.getAttribute('meta[name="description"]', 'content'), fill(english.description));
    assert.deepEqual(await sliderValues(page), Zero);
    assert.deepEqual(await page.evaluate(() => Object.entries(localStorage)), [['tarvel.language', 'en']]);
    await page.click('button[data-language="ru"]');
    await page.waitForFunction(() => document.documentElement.lang === 'ru');
    await open(page, page.url());
    assert.equal(await page.getAttribute('html', 'lang'), 'ru');
  });
});

describe('the leader\'s bar', () => {
  // The controls and the paragraphs whose middle shows in the page's room on the screen, each of
  // which must be what is seen there; what only a screen reader hears is not seen.
  const covered = (page) => page.evaluate(() => {
    const room = document.querySelector('.page').getBoundingClientRect();
    const shown = '.page :is(button, input, summary, p):not(.visually-hidden)';
    return [...document.querySelectorAll(shown)].flatMap((node) => {
      const box = node.getBoundingClientRect();
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      if (box.width === 0 || box.height === 0 || y < room.top || y > Math.min(room.bottom, innerHeight))
        return [];
      const seen = document.elementFromPoint(x, y);
      return node.contains(seen) || (node.tagName === 'INPUT' && seen === node.labels?.[0]) ? [] : [node.id || node.textContent.slice(0, 30)];
    });
  });

  test('covers nothing and hides while the list is in view', async () => {
    await withPage('phone', {}, async (page) => {
      await page.click('.help summary');
      const visible = () => page.isVisible('#leader');
      for (let top = 0; ; top += 200) {
        const reached = await page.$eval('.page', (scroller, y) => {
          scroller.scrollTo(0, y);
          return scroller.scrollTop;
        }, top);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.deepEqual(await covered(page), [], `scrolled to ${reached}`);
        const listInView = await page.$eval('#list', (list) => {
          const box = list.getBoundingClientRect();
          const room = document.querySelector('.page').getBoundingClientRect();
          return box.bottom > room.top && box.top < room.bottom;
        });
        assert.equal(await visible(), !listInView, `scrolled to ${reached}`);
        if (reached < top)
          break;
      }
      // The end of the page shows above the bar.
      const [pageBottom, lastLine] = await page.evaluate(() => [document.querySelector('.page').getBoundingClientRect().bottom,
        document.querySelector('footer p:last-child').getBoundingClientRect().bottom]);
      assert.ok(lastLine <= pageBottom, `${lastLine} ${pageBottom}`);
    });
  });

  test('names the types tied with the leader by their number', async () => {
    const cases = [
      { locale: 'ru-RU', hash: '', says: fill(russian.leaderTied, 'Дон Кихот, ENTP', 15, 6) },
      { locale: 'en-GB', hash: '#r=-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0', says: fill(english.leaderTied, 'Don Quixote, ENTP', 7, 12) },
      { locale: 'ru-RU', hash: '#r=4|4|4|4|0|0|0|0|0|0|0|0|0|0|0', says: 'Драйзер, ISFJ 100%' },
    ];
    for (const { locale, hash, says } of cases) {
      await withPage('phone', { locale, hash }, async (page) => {
        assert.equal(await page.textContent('#leader span:first-child'), says);
      });
    }
  });
});

test('a bad link, however long, says why within 320 px and never makes the page scroll sideways', async () => {
  const long = 'x'.repeat(4000);
  for (const hash of [`#r=${long}`, `#r=1|2|${long}|0|0|0|0|0|0|0|0|0|0|0|0`, `#r=${'1|'.repeat(2000)}1`]) {
    for (const locale of ['ru-RU', 'en-GB']) {
      await withPage('phone', { locale, hash }, async (page) => {
        await page.setViewportSize({ width: 320, height: 640 });
        assert.equal(await page.isVisible('#message'), true);
        const widths = await page.evaluate(() => ({
          page: document.querySelector('.page').scrollWidth,
          document: document.documentElement.scrollWidth,
          message: document.getElementById('message').getBoundingClientRect().right,
          screen: innerWidth,
        }));
        assert.ok(widths.page <= widths.screen && widths.document <= widths.screen && widths.message <= widths.screen,
          `${hash.slice(0, 20)}…: ${JSON.stringify(widths)}`);
      });
    }
  }
});

test('the page describes itself, has an icon a home screen may cut to its shape and a small one for its tab', async () => {
  const manifest = JSON.parse(await readFile(join(webDir, 'manifest.webmanifest'), 'utf8'));
  const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable');
  assert.equal(maskable.length, 1);
  const png = await readFile(join(webDir, maskable[0].src));
  // The PNG's header: its width and height, as the manifest gives them.
  assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, maskable[0].sizes);
  await withPage('phone', {}, async (page) => {
    assert.equal(await page.getAttribute('meta[name="description"]', 'content'), fill(russian.description));
    // The browser decodes the tab's icon again at every rewrite of the address.
    const tabIcon = await readFile(join(webDir, await page.getAttribute('link[rel="icon"]', 'href')));
    assert.equal(`${tabIcon.readUInt32BE(16)}x${tabIcon.readUInt32BE(20)}`, '32x32');
  });
});
