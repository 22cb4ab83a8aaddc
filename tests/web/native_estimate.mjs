// SPDX-License-Identifier: MIT
// The native tarvel-estimate as the yardstick: its report parsed back into types and percentages,
// and its messages for the texts it refuses.

import { spawnSync } from 'node:child_process';

const CounterLine = /^Число влияющих базисов: (\d+) из 840$/;

// Estimates one rating text per line of `texts` through standard input, as a script would.
export function nativeEstimates(estimatePath, texts) {
  const run = spawnSync(estimatePath, [], {
    input: texts.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 30,
  });
  if (run.error)
    throw run.error;
  const estimates = [];
  let entries = [];
  for (const line of run.stdout.split('\n')) {
    const counter = CounterLine.exec(line);
    if (counter) {
      estimates.push({ influencingBases: Number(counter[1]), entries });
      entries = [];
    } else if (line !== '') {
      const [name, percent] = line.split('\t');
      entries.push({ name, percent: Number(percent.replace('%', '')) });
    }
  }
  const messages = run.stderr.split('\n').filter((line) => line !== '');
  return { estimates, messages, status: run.status };
}
