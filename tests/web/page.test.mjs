// SPDX-License-Identifier: MIT
// The page in headless Chromium at a phone's size and a desktop's: the sliders, the list and the
// counter against the native tarvel-estimate, the presets, the chosen type's marks, the share link
// there and back, a bad link, an offline reload, both languages and axe-core's checks.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { open, require, Sizes, useBrowser, webDir, withPage } from './browser.mjs';
import { nativeCounterLine, nativeEstimates, nativePoles } from './native_estimate.mjs';
import { randomRatings, seededRandom } from './random_ratings.mjs';
import { startServer } from './static_server.mjs';

const estimatePath = process.env.TARVEL_ESTIMATE;
const axeSource = await readFile(require.resolve('axe-core/axe.min.js'), 'utf8');
// The build's English of the window's texts, which follows the translation as it is reworded.
const english = JSON.parse(await readFile(join(webDir, 'texts/en.json'), 'utf8')).texts;
const russian = JSON.parse(await readFile(join(webDir, 'texts/ru.json'), 'utf8')).texts;
// Fills "%1", "%2", ... as the page's texts do.
const fill = (text, ...values) => text.trim().replace(/%(\d)/g, (_, number) => values[number - 1]);
const Zero = new Array(15).fill(0);
const ratingText = (ratings) => ratings.join('|');

useBrowser();

const sliderValues = (page) => page.$$eval('.slider', (sliders) => sliders.map((slider) => Number(slider.value)));

async function listed(page) {
  return {
    influencingBases: Number((await page.textContent('#counter')).match(/\d+/)[0]),
    entries: await page.$$eval('#list .entry:not([hidden])', (rows) => rows.map((row) => ({
      name: row.querySelector('button').textContent,
      percent: Number(row.querySelector('.number').textContent.replace('%', '')),
    }))),
  };
}

// The leader's bar: the first type, and the number of those tied with it.
function leaderOf({ entries: [first, ...rest] }) {
  const tied = rest.filter((entry) => entry.percent === first.percent).length;
  return tied === 0 ? `${first.name} ${first.percent}%` : fill(russian.leaderTied, first.name, tied, first.percent);
}

function nativeEstimate(ratings, language = 'ru') {
  return nativeEstimates(estimatePath, [ratingText(ratings)], language).estimates[0];
}

// Moves each slider from the keyboard: Home and End for the ends, the arrow keys between.
async function setSliders(page, ratings) {
  const current = await sliderValues(page);
  for (const [trait, rating] of ratings.entries()) {
    if (rating === current[trait])
      continue;
    const slider = page.locator(`#slider-${trait}`);
    await slider.focus();
    if (Math.abs(rating) === 4) {
      await slider.press(rating < 0 ? 'Home' : 'End');
      continue;
    }
    const key = rating > current[trait] ? 'ArrowRight' : 'ArrowLeft';
    for (let step = Math.abs(rating - current[trait]); step > 0; --step)
      await slider.press(key);
  }
}

async function addressHash(page, expected) {
  await page.waitForFunction((hash) => location.hash === hash, expected);
  return page.evaluate(() => location.hash);
}

async function choosePreset(page, name) {
  await page.click('#select');
  await page.click(`#preset-types button:text-is("${name}")`);
}

// The dialog's close event, which the page acts on, comes after the click in a task of its own.
async function closeCombinations(page, button) {
  const closed = page.$eval('#combinations', (dialog) => new Promise((resolve) => {
    dialog.addEventListener('close', resolve, { once: true });
  }));
  await page.click(`#combinations button:text-is("${button}")`);
  await closed;
}

async function tickCombination(page, names, button) {
  await page.click('#select');
  await page.click('#open-combinations');
  for (const name of names)
    await page.check(`#combination-types label:has-text("${name}") input`);
  await closeCombinations(page, button);
}

test('the page\'s Russian writes "е" for "ё", as the window does', () => {
  const spelled = Object.values(russian).flat().filter((text) => /[ёЁ]/.test(text));
  assert.deepEqual(spelled, []);
});

for (const size of Object.keys(Sizes)) {
  describe(`at the ${size}'s size`, () => {
    test('the sliders give the list and counter of the native estimator, and the address follows', async () => {
      const sets = [
        [1, ...Zero.slice(1)],
        [-4, ...Zero.slice(1)],
        [4, 4, 3, ...Zero.slice(3)],
        [3, 2, 1, ...Zero.slice(3)],
        [4, 0, 0, 0, -2, ...Zero.slice(5)],
        new Array(15).fill(3),
        ...randomRatings(seededRandom(size.length), 3),
        Zero,
      ];
      await withPage(size, {}, async (page) => {
        for (const ratings of sets) {
          await setSliders(page, ratings);
          assert.deepEqual(await sliderValues(page), ratings);
          const expected = nativeEstimate(ratings);
          assert.deepEqual(await listed(page), expected, ratingText(ratings));
          assert.equal(await page.textContent('#leader span:first-child'), leaderOf(expected));
          assert.equal(await page.inputValue('#rating-text'), ratingText(ratings));
          await addressHash(page, `#r=${ratingText(ratings)}`);
        }
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
          'no horizontal scrolling');
      });
    });

    test('a slider shows its value, the leaning pole in bold, the confidence highlighted on request', async () => {
      await withPage(size, {}, async (page) => {
        await setSliders(page, [0, 2, ...Zero.slice(2)]);
        const row = page.locator('.trait').nth(1);
        assert.equal(await row.locator('output').textContent(), '+2');
        assert.equal(await page.getAttribute('#slider-1', 'aria-valuetext'), 'Сенсорика, уверенность 2 из 4');
        assert.equal(await page.getAttribute('#slider-0', 'aria-valuetext'), 'нет оценки');
        assert.equal(await page.getAttribute('#slider-1', 'aria-label'), 'Интуиция — Сенсорика');
        const weights = () => row.locator('.pole').evaluateAll((poles) => poles.map((pole) => getComputedStyle(pole).fontWeight));
        assert.deepEqual(await weights(), ['400', '700']);
        const fill = () => page.$eval('#slider-1', (slider) => [slider.style.getPropertyValue('--from'), slider.style.getPropertyValue('--to')]);
        assert.deepEqual(await fill(), ['50%', '50%']);
        await page.check('#highlight');
        assert.deepEqual(await fill(), ['50%', '75%']);
        await row.locator('.pole.left').click();
        assert.match(await row.locator('.descriptions').textContent(), /^Интуиция /);

        // A tap or click on the track moves the thumb there.
        const box = await page.locator('#slider-2').boundingBox();
        const at = { position: { x: box.width - 4, y: box.height / 2 } };
        await (size === 'phone' ? page.locator('#slider-2').tap(at) : page.locator('#slider-2').click(at));
        assert.equal(await page.inputValue('#slider-2'), '4');
        assert.equal(await page.textContent('.trait:nth-child(3) output'), '+4');
      });
    });

    test('the type preset and the combination picker set the sliders, their ticks kept', async () => {
      await withPage(size, {}, async (page) => {
        await choosePreset(page, 'Драйзер, ISFJ');
        const isfj = [4, 4, 4, 4, -4, -4, -4, -4, -4, -4, 4, 4, 4, 4, -4];
        assert.deepEqual(await sliderValues(page), isfj);
        assert.deepEqual(await listed(page), nativeEstimate(isfj));

        await tickCombination(page, ['Дон Кихот, ENTP', 'Дюма, ISFP'], 'OK');
        const shared = [0, 0, 0, -4, -4, -4, 0, -4, 0, 0, 0, -4, -4, -4, 0];
        assert.deepEqual(await sliderValues(page), shared);
        assert.deepEqual(await listed(page), nativeEstimate(shared));

        // The ticks stay for the next opening; Cancel changes nothing.
        await tickCombination(page, ['Гюго, ESFJ'], 'Отмена');
        assert.deepEqual(await sliderValues(page), shared);
        await page.click('#select');
        await page.click('#open-combinations');
        const ticked = await page.$$eval('#combination-types input', (boxes) => boxes.flatMap((box, type) => (box.checked ? [type] : [])));
        assert.deepEqual(ticked, [0, 1, 2]);
        await page.click('#combinations-reset');
        await closeCombinations(page, 'OK');
        assert.deepEqual(await sliderValues(page), Zero);

        await setSliders(page, [2, ...Zero.slice(1)]);
        await page.click('#reset');
        assert.deepEqual(await sliderValues(page), Zero);
        assert.deepEqual(await listed(page), nativeEstimate(Zero));
      });
    });

    test('a preset says once how many sliders moved, and a slider\'s own step says nothing more', async () => {
      await withPage(size, {}, async (page) => {
        await page.evaluate(() => {
          const region = document.getElementById('announcement');
          window.announced = [];
          new MutationObserver(() => window.announced.push(region.textContent))
            .observe(region, { childList: true, characterData: true, subtree: true });
        });
        await choosePreset(page, 'Драйзер, ISFJ');
        await page.waitForFunction(() => window.announced.length > 0);
        await setSliders(page, [0, 3, ...Zero.slice(2)]);
        // The slider's value is shown by the next frame, after any write to the region.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
        assert.deepEqual(await page.evaluate(() => window.announced), [fill(russian.slidersMoved, 15)]);
      });
    });

    test('a chosen type marks every row and sums them up in one line', async () => {
      const ratings = [-3, -2, 1, 2, 1, 0, 0, -1, ...Zero.slice(8)];
      await withPage(size, { hash: `#r=${ratingText(ratings)}` }, async (page) => {
        await page.click('#list button:text-is("Гюго, ESFJ")');
        assert.equal(await page.getAttribute('#list button:text-is("Гюго, ESFJ")', 'aria-pressed'), 'true');
        assert.equal(await page.textContent('#summary'),
          'Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)');
        const marks = await page.$$eval('.mark', (all) => all.map((mark) => mark.dataset.agreement).join(''));
        assert.equal(marks, '121110010000000');
        const underlined = await page.$$eval('.trait', (rows) => rows.map((row) => (row.querySelector('.pole.left.type-pole') ? '0' : '') + (row.querySelector('.pole.right.type-pole') ? '1' : '')).join(''));
        assert.equal(underlined, '011111100000011');
        assert.equal(await page.textContent('#mark-1 .visually-hidden'), 'расходится с выбранным типом');

        await page.keyboard.press('Escape');
        assert.equal(await page.isHidden('#choice'), true);
        assert.equal(await page.$$eval('.mark', (all) => all.map((mark) => mark.textContent).join('')), '');

        // The choice ends when the type leaves the list.
        await page.click('#list button:text-is("Гюго, ESFJ")');
        await choosePreset(page, 'Дон Кихот, ENTP');
        assert.equal(await page.isHidden('#choice'), true);
        assert.deepEqual((await listed(page)).entries.map((entry) => entry.name), ['Дон Кихот, ENTP']);
      });
    });

    test('a link holds the ratings there and back, and a new fragment is followed', async () => {
      const ratings = [4, -1, 0, 2, 0, 0, -3, ...Zero.slice(7)];
      let address;
      await withPage(size, {}, async (page) => {
        await setSliders(page, ratings);
        await addressHash(page, `#r=${ratingText(ratings)}`);
        address = page.url();
      });
      await withPage(size, { hash: new URL(address).hash }, async (page) => {
        assert.deepEqual(await sliderValues(page), ratings);
        assert.deepEqual(await listed(page), nativeEstimate(ratings));
        const other = [-2, ...Zero.slice(1)];
        await page.evaluate((hash) => { location.hash = hash; }, `#r=${ratingText(other)}`);
        await page.waitForFunction(() => document.getElementById('slider-0').value === '-2');
        assert.deepEqual(await listed(page), nativeEstimate(other));
      });
    });

    test('the rating text is copied and pasted, and a .tarvel file downloaded and opened', async () => {
      const ratings = [3, 2, 1, ...Zero.slice(3)];
      await withPage(size, {}, async (page, context) => {
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.evaluate((text) => navigator.clipboard.writeText(text), `\n${ratingText(ratings)}\nthe rest is ignored`);
        await page.focus('#rating-text');
        await page.keyboard.press('ControlOrMeta+A');
        await page.keyboard.press('ControlOrMeta+V');
        assert.deepEqual(await sliderValues(page), ratings);
        assert.equal(await page.inputValue('#rating-text'), ratingText(ratings));
        const moved = [3, 2, 1, 1, ...Zero.slice(4)];
        await setSliders(page, moved);
        await page.click('#copy');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), ratingText(moved));

        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
        assert.equal(download.suggestedFilename(), 'ratings.tarvel');
        assert.equal(await readFile(await download.path(), 'utf8'), `${ratingText(moved)}\n`);

        const other = [-4, ...Zero.slice(1)];
        await page.setInputFiles('#file', { name: 'anna.tarvel', mimeType: 'text/plain', buffer: Buffer.from(`\r\n${ratingText(other)}\r\n`) });
        await page.waitForFunction(() => document.getElementById('slider-0').value === '-4');
        assert.deepEqual(await listed(page), nativeEstimate(other));

        // A refused text or file leaves the sliders as they were and says why.
        await page.setInputFiles('#file', { name: 'bad.tarvel', mimeType: 'text/plain', buffer: Buffer.from(`${ratingText(ratings)}\n${ratingText(ratings)}\n`) });
        await page.waitForSelector('#message:not([hidden])');
        assert.match(await page.innerText('#message'), /^Не удалось открыть файл «bad\.tarvel»:\nстрока 2: второй текст оценок, а в файле он должен быть один\./);
        await page.fill('#rating-text', '1|2|3');
        await page.press('#rating-text', 'Enter');
        assert.match(await page.innerText('#message'), /^Текст не содержит оценок:\nполей: 3, а нужно 15\./);
        assert.deepEqual(await sliderValues(page), other);
      });
    });

    test('a bad link says why in the page\'s language and leaves the sliders at 0', async () => {
      const cases = [
        { locale: 'ru-RU', hash: '#r=1|2|x|0|0|0|0|0|0|0|0|0|0|0|0', says: 'Ссылка не содержит оценок:\nполе 3 «x» — не целое число.\nТекст оценок — пятнадцать' },
        { locale: 'en-GB', hash: '#r=1|2|3', says: fill(english.linkHoldsNoRatings, 'the number of fields is 3, not 15') },
        { locale: 'ru-RU', hash: '#r=1%7C9', says: 'поле 2 «9» — не оценка от −4 до 4.' },
      ];
      for (const { locale, hash, says } of cases) {
        await withPage(size, { locale, hash }, async (page) => {
          assert.equal(await page.isVisible('#message'), true, hash);
          assert.ok((await page.innerText('#message')).includes(says), await page.innerText('#message'));
          assert.deepEqual(await sliderValues(page), Zero);
          assert.deepEqual(await listed(page), nativeEstimate(Zero, locale.slice(0, 2)));
        });
      }
      await withPage(size, { hash: cases[0].hash }, async (page) => {
        await page.click('button[data-language="en"]');
        await page.waitForFunction(() => document.documentElement.lang === 'en');
        assert.equal(await page.innerText('#message'), fill(english.linkHoldsNoRatings,
          fill(english.ratingTextForm, 'field 3 “x” is not a whole number')));
      });
    });

    test('the page speaks the browser\'s language and switches on request', async () => {
      await withPage(size, { locale: 'en-US' }, async (page) => {
        assert.equal(await page.getAttribute('html', 'lang'), 'en');
        assert.equal(await page.title(), english.title);
        const poles = () => page.$$eval('.poles', (rows) => ({
          leftPoles: rows.map((row) => row.querySelector('.left').textContent),
          rightPoles: rows.map((row) => row.querySelector('.right').textContent),
        }));
        const ratings = [2, -1, ...Zero.slice(2)];
        await setSliders(page, ratings);
        // Names, percentages and the counter as tarvel-estimate gives them in English.
        assert.deepEqual(await listed(page), nativeEstimate(ratings, 'en'));
        assert.equal(await page.textContent('#counter'), nativeCounterLine(estimatePath, ratingText(ratings), 'en'));
        const englishPoles = nativePoles(estimatePath, 'en');
        assert.deepEqual(await poles(), englishPoles);
        assert.equal(await page.getAttribute('#slider-1', 'aria-valuetext'),
          fill(english.ratingInWords, englishPoles.leftPoles[1], 1, 4));
        assert.equal(await page.getAttribute('#slider-2', 'aria-valuetext'), fill(english.notRated));
        await page.click('button[data-language="ru"]');
        await page.waitForFunction(() => document.documentElement.lang === 'ru');
        assert.deepEqual(await listed(page), nativeEstimate(ratings));
        assert.equal(await page.textContent('#counter'), nativeCounterLine(estimatePath, ratingText(ratings), 'ru'));
        assert.deepEqual(await poles(), nativePoles(estimatePath, 'ru'));
      });
    });

    test('axe-core finds no violations', async () => {
      for (const colorScheme of ['light', 'dark']) {
        await withPage(size, { colorScheme, bypassCSP: true, hash: '#r=-3|-2|1|2|1|0|0|-1|0|0|0|0|0|0|4' }, async (page) => {
          await page.addScriptTag({ content: axeSource });
          const check = async (what) => {
            const { violations } = await page.evaluate(() => window.axe.run());
            assert.deepEqual(violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`), [], `${colorScheme}, ${what}`);
          };
          await check('as opened');
          await page.check('#highlight');
          await page.click('#list button:text-is("Гюго, ESFJ")');
          await page.locator('.trait .pole').first().click();
          await check('with a type chosen, the confidence highlighted and a description open');
          await page.click('#select');
          await check('with the presets open');
          await page.click('#open-combinations');
          await check('with the combinations open');
          await page.keyboard.press('Escape');
          await page.click('button[data-language="en"]');
          await page.waitForFunction(() => document.documentElement.lang === 'en');
          await check('in English');
        });
      }
    });

    test('after the first visit the page works offline', async () => {
      const ownServer = await startServer(webDir);
      await withPage(size, { origin: ownServer.origin }, async (page, context) => {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // Installable on a home screen; a test browser's context is always an incognito one.
        const cdp = await context.newCDPSession(page);
        assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
        await ownServer.stop();
        await context.setOffline(true);
        await open(page, `${ownServer.origin}/#r=${ratingText([3, 2, 1, ...Zero.slice(3)])}`);
        assert.deepEqual(await listed(page), nativeEstimate([3, 2, 1, ...Zero.slice(3)]));
        await page.click('button[data-language="en"]');
        await page.waitForFunction((title) => document.title === title, english.title);
        await setSliders(page, [-4, ...Zero.slice(1)]);
        assert.equal((await listed(page)).influencingBases, 224);
      });
    });
  });
}
