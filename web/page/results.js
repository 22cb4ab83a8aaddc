// SPDX-License-Identifier: MIT
// The ranked list of types with bars and percentages, the basis counter, and the type chosen in
// the list with its summary line.

import { TypeCount } from './core.js';
import { element, showAttribute, showHidden, showText } from './dom.js';

export class ResultView {
  constructor({ list, counter, choice, summary, hint, leader }, onChoose) {
    this.counter = counter;
    this.leader = leader.firstElementChild;
    // On a phone the list is below the rows, so a bar at the foot of the screen shows the leader
    // and leads to the list; while the list is in view it says nothing new, and gives its room
    // back.
    leader.addEventListener('click', () => {
      list.closest('section').scrollIntoView({ behavior: 'smooth' });
      this.rows[0].button.focus({ preventScroll: true });
    });
    new IntersectionObserver(([seen]) => { leader.hidden = seen.isIntersecting; }).observe(list);
    this.choice = choice;
    this.summary = summary;
    this.hint = hint;
    const entries = list.querySelector('.entries');
    this.rows = Array.from({ length: TypeCount }, () => {
      const row = element('div', 'entry', entries);
      const header = element('span', null, row);
      const button = element('button', 'type', header);
      button.type = 'button';
      const percent = element('span', 'percent', row);
      row.setAttribute('role', 'row');
      header.setAttribute('role', 'rowheader');
      percent.setAttribute('role', 'cell');
      const bar = element('span', 'bar', percent);
      bar.setAttribute('aria-hidden', 'true');
      const number = element('span', 'number', percent);
      // The type a row shows is kept here rather than in the document, which a step would write.
      const shown = { type: undefined, row, button, bar, number };
      button.addEventListener('click', () => onChoose(shown.type));
      return shown;
    });
  }

  // Only what differs from what is shown is written: even the same text written is laid out anew.
  show(texts, estimate, chosenType, counterText) {
    const typeNames = texts.names.types;
    this.rows.forEach((shown, index) => {
      const entry = estimate.entries[index];
      showHidden(shown.row, entry === undefined);
      if (!entry)
        return;
      shown.type = entry.type;
      showText(shown.button, typeNames[entry.type]);
      showAttribute(shown.button, 'aria-pressed', String(entry.type === chosenType));
      if (showText(shown.number, `${entry.percent}%`))
        shown.bar.style.transform = `scaleX(${entry.percent / 100})`;
    });
    showText(this.counter, counterText);
    // The leader names the types tied with it by their number: "Дон Кихот, ENTP и еще 15 — по 6%".
    const [first] = estimate.entries;
    const tied = estimate.entries.filter((entry) => entry.percent === first.percent).length - 1;
    showText(this.leader, tied === 0
      ? `${typeNames[first.type]} ${first.percent}%`
      : texts.get('leaderTied', typeNames[first.type], tied, first.percent));
  }

  // The chosen type's summary line, or none when no type is chosen.
  showChoice(summary) {
    showHidden(this.choice, summary === undefined);
    showHidden(this.hint, summary !== undefined);
    showText(this.summary, summary ?? '');
  }
}
