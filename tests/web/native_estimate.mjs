// SPDX-License-Identifier: MIT
// The native tarvel-estimate as the yardstick: its estimates as data, with the type names in the
// language asked for, its messages for the texts it refuses, its counter line and its list of the
// poles.

import { spawnSync } from 'node:child_process';

// `texts`, one a line, on standard input; none for a run that reads none.
function run(estimatePath, options, texts = []) {
  const done = spawnSync(estimatePath, options, {
    input: texts.length === 0 ? '' : texts.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 30,
  });
  if (done.error)
    throw done.error;
  return done;
}

// Estimates one rating text per line of `texts` through standard input, as a script would; the
// refused texts have no estimate but a message.
export function nativeEstimates(estimatePath, texts, language = 'ru') {
  const done = run(estimatePath, ['--format=json', `--language=${language}`], texts);
  const estimates = done.stdout.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line))
    .filter((object) => object.error === undefined)
    .map(({ bases, types }) => ({
      influencingBases: bases,
      entries: types.map(({ name, percent }) => ({ name, percent })),
    }));
  const messages = done.stderr.split('\n').filter((line) => line !== '');
  return { estimates, messages, status: done.status };
}

// The line under the list of the text report, "Число влияющих базисов: 8 из 840" in Russian.
export function nativeCounterLine(estimatePath, text, language) {
  const lines = run(estimatePath, [`--language=${language}`], [text]).stdout.split('\n');
  return lines.filter((line) => line !== '').at(-1);
}

// The poles as --help lists them: under the heading that starts with "field", a row per trait of
// its field's number and its two poles, in columns at least two blanks apart, up to a blank line.
export function nativePoles(estimatePath, language) {
  const lines = run(estimatePath, [`--language=${language}`, '--help']).stdout.split('\n');
  const first = lines.findIndex((line) => line.startsWith('  field  ')) + 1;
  const rows = lines.slice(first, lines.indexOf('', first))
    .map((line) => /^ +\d+ {2}(\S.*?) {2,}(\S.*)$/.exec(line));
  return { leftPoles: rows.map((row) => row[1]), rightPoles: rows.map((row) => row[2]) };
}
