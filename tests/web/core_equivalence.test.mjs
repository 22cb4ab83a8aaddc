// SPDX-License-Identifier: MIT
// The page's WebAssembly core against the native tarvel-estimate: the same types, percentages and
// basis counters for a large set of ratings, the same verdict on texts that are refused, and the
// same names and counter in both languages.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { nativeCounterLine, nativeEstimates, nativePoles } from './native_estimate.mjs';
import { randomRatings, seededRandom } from './random_ratings.mjs';

const webDir = process.env.TARVEL_WEB_DIR;
const estimatePath = process.env.TARVEL_ESTIMATE;
const { Languages, loadCore, RatingErrorKind, TextForm } = await import(pathToFileURL(join(webDir, 'core.js')));
const core = await loadCore(await readFile(join(webDir, 'tarvel-core.wasm')));

function everySingleRating() {
  const sets = [];
  for (let trait = 0; trait < 15; ++trait)
    for (let rating = -4; rating <= 4; ++rating)
      sets.push(new Array(15).fill(0).with(trait, rating));
  return sets;
}

function wasmEstimate(ratings, language = 'ru') {
  const { influencingBases, entries } = core.estimate(ratings);
  const names = core.tableNames(language).types;
  return { influencingBases, entries: entries.map(({ type, percent }) => ({ name: names[type], percent })) };
}

test('the estimates equal the native ones on 30000 ratings', () => {
  const sets = [
    ...everySingleRating(),
    ...Array.from({ length: 16 }, (_, type) => core.typePreset(type)),
    new Array(15).fill(3), new Array(15).fill(-3), new Array(15).fill(4),
    ...randomRatings(seededRandom(20261216), 30000),
  ];
  const native = nativeEstimates(estimatePath, sets.map((ratings) => core.ratingText(ratings)));
  assert.equal(native.status, 0, native.messages.join('\n'));
  assert.equal(native.estimates.length, sets.length);
  sets.forEach((ratings, index) => {
    assert.deepEqual(wasmEstimate(ratings), native.estimates[index], core.ratingText(ratings));
  });
});

// The texts a person may type or paste: the native tool reads each on its own line.
const Texts = [
  '3|2|1|0|0|0|0|0|0|0|0|0|0|0|0',
  '+3|-0|004|-4|4|0|0|0|0|0|0|0|0|0|1',
  '1|2|x|0|0|0|0|0|0|0|0|0|0|0|0',
  '1|2|3',
  '1|2|3|0|0|0|0|0|0|0|0|0|0|0|0|0',
  '5|0|0|0|0|0|0|0|0|0|0|0|0|0|0',
  '|0|0|0|0|0|0|0|0|0|0|0|0|0|0',
  '0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|',
  ' 1|0|0|0|0|0|0|0|0|0|0|0|0|0|0',
  '0|0|0|0|0|0|0|\x1b[31m|0|0|0|0|0|0|0',
  '0|0|0|0|0|0|0|0|0|0|0|0|0|0|это не оценка и даже слишком длинное поле',
  '0|0|0|0|0|0|0|0|0|0|0|0|0|0|\\x41',
];

test('the rating text check takes and refuses the texts the native one does, in its words', () => {
  const lineWord = { ru: 'строка', en: 'line' };
  for (const language of Languages) {
    const native = nativeEstimates(estimatePath, Texts, language);
    const messages = [...native.messages];
    const estimates = [...native.estimates];
    Texts.forEach((text, index) => {
      const reading = core.read(text, TextForm.RatingText);
      if (reading.ratings)
        assert.deepEqual(wasmEstimate(reading.ratings, language), estimates.shift(), text);
      else
        assert.equal(`tarvel-estimate: ${lineWord[language]} ${index + 1}: ${reading.error.messages[language]}`,
          messages.shift(), text);
    });
    assert.deepEqual([messages, estimates], [[], []]);
  }
});

// The table every reader shares: a row's bytes, and the fault in English where it is refused.
async function readerCases() {
  const table = await readFile(new URL('../data/reader_cases.tsv', import.meta.url), 'latin1');
  return table.split('\n').filter((line) => line !== '' && !line.startsWith('#')).map((line) => {
    const [name, input, fault] = line.split('\t');
    const bytes = Buffer.from(input.replace(/\\x([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))), 'latin1');
    return { name, bytes, fault: Buffer.from(fault, 'latin1').toString('utf8') };
  });
}

test('byte-order marks and invisible characters are taken or refused as the native tool does', async () => {
  const taken = [3, 2, 1, ...new Array(12).fill(0)];
  // A string as a paste or a link gives it: the byte-order mark kept, as the clipboard keeps it.
  const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
  for (const { name, bytes, fault } of await readerCases()) {
    const text = decoder.decode(bytes);
    const native = nativeEstimates(estimatePath, [text], 'en');
    const readings = {
      file: core.read(Buffer.concat([bytes, Buffer.from('\n')]), TextForm.RatingsFile),
      paste: core.read(text, TextForm.FirstLine),
      link: core.read(text, TextForm.RatingText),
    };
    for (const [way, reading] of Object.entries(readings)) {
      if (fault === '') {
        assert.deepEqual(reading.ratings, taken, `${name} by ${way}`);
        continue;
      }
      assert.equal(reading.error?.messages.en, way === 'file' ? `line 1: ${fault}` : fault, `${name} by ${way}`);
    }
    assert.deepEqual(native.messages, fault === '' ? [] : [`tarvel-estimate: line 1: ${fault}`], name);
  }
});

test('an over-long text is refused for its length, as the native tool refuses it', () => {
  const text = `0|${'0'.repeat(70000)}`;
  const native = nativeEstimates(estimatePath, [text], 'en');
  assert.deepEqual(native.messages, ['tarvel-estimate: line 1: longer than 65536 bytes']);
  for (const form of [TextForm.RatingText, TextForm.FirstLine])
    assert.equal(core.read(text, form).error.messages.en, 'longer than 65536 bytes');
  assert.equal(core.read(text, TextForm.RatingText).error.messages.ru, 'строка длиннее 65536 байт');
});

test('a ratings file is read as the desktop program reads it', () => {
  const cases = [
    { name: 'a line and a newline', contents: '3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n', ratings: [3, 2, 1] },
    { name: 'blank lines and CR LF', contents: '\r\n\n-4|0|0|0|0|0|0|0|0|0|0|0|0|0|1\r\n\n', ratings: [-4] },
    { name: 'no final newline', contents: '0|0|0|0|0|0|0|0|0|0|0|0|0|0|2', ratings: [] },
    { name: 'two texts', contents: '0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n\n1|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n', error: { kind: RatingErrorKind.SecondRatingText, line: 3 } },
    { name: 'a bad field on line 2', contents: '\n1|2|x|0|0|0|0|0|0|0|0|0|0|0|0\n', error: { kind: RatingErrorKind.NotANumber, line: 2, field: 3, shownField: 'x' } },
    { name: 'nothing but blanks', contents: '\n \n', error: { kind: RatingErrorKind.NoRatingText, line: 0 } },
    { name: 'a text after 4 MB of blank lines', contents: `${'\n'.repeat(4 << 20)}2|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n`, ratings: [2] },
    { name: 'a rating out of range', contents: '0|5|0|0|0|0|0|0|0|0|0|0|0|0|0\n', error: { kind: RatingErrorKind.OutOfRange, line: 1, field: 2, shownField: '5' } },
    { name: 'a NUL byte', contents: Uint8Array.from([0x30, 0x00, 0x0a]), error: { kind: RatingErrorKind.NotTextFile } },
    { name: 'invalid UTF-8', contents: Uint8Array.from([0x31, 0x7c, 0xff]), error: { kind: RatingErrorKind.NotANumber, field: 2, shownField: '\\xff' } },
  ];
  for (const { name, contents, ratings, error } of cases) {
    const reading = core.read(contents, TextForm.RatingsFile);
    if (ratings)
      assert.deepEqual(reading.ratings.slice(0, ratings.length), ratings, name);
    else
      assert.deepEqual(Object.fromEntries(Object.keys(error).map((key) => [key, reading.error[key]])), error, name);
  }
});

test('a pasted text is read from its first non-blank line', () => {
  assert.deepEqual(core.read('\n  \n2|0|0|0|0|0|0|0|0|0|0|0|0|0|0\nanything\n', TextForm.FirstLine).ratings[0], 2);
  assert.deepEqual(core.read('\nx\n', TextForm.FirstLine).error,
    {
      kind: RatingErrorKind.NotANumber, line: 0, field: 1, fieldCount: 0, shownField: 'x',
      messages: { ru: 'поле 1 «x» — не целое число', en: 'field 1 “x” is not a whole number' },
    });
});

test('the names and the counter are those of the native tool in both languages', () => {
  const rated = [4, -2, 0, 1, ...new Array(11).fill(0)];
  const sets = [new Array(15).fill(0), rated];
  for (const language of Languages) {
    const native = nativeEstimates(estimatePath, sets.map((ratings) => core.ratingText(ratings)), language);
    assert.deepEqual(sets.map((ratings) => wasmEstimate(ratings, language)), native.estimates, language);
    const { leftPoles, rightPoles } = core.tableNames(language);
    assert.deepEqual({ leftPoles, rightPoles }, nativePoles(estimatePath, language), language);
    for (const ratings of sets) {
      assert.equal(core.influencingBasesText(core.estimate(ratings).influencingBases, language),
        nativeCounterLine(estimatePath, core.ratingText(ratings), language), language);
    }
  }
  assert.notDeepEqual(core.tableNames('en'), core.tableNames('ru'));
});

test('the chosen type is summed up and kept as the window does it', () => {
  const ratings = [-3, -2, 1, 2, 1, 0, 0, -1, ...new Array(7).fill(0)];
  assert.deepEqual(Object.fromEntries(Languages.map((language) => [language, core.typeSummary(ratings, 2, language)])), {
    ru: 'Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)',
    en: 'Hugo, ESFJ: 5 of 6 rated traits agree; disagreeing: Intuition (−2)',
  });
  // Дон Кихот's preset leaves him alone in the list.
  core.estimate(core.typePreset(0));
  assert.deepEqual([core.keptChoice(0), core.keptChoice(2), core.keptChoice(null)], [0, null, null]);
  core.estimate(new Array(15).fill(0));
  assert.equal(core.keptChoice(2), 2);
});
