// SPDX-License-Identifier: MIT
// The ranked list of types with bars and percentages, the basis counter, and the type chosen in
// the list with its summary line.

import { TypeCount } from './core.js';

export class ResultView {
  constructor({ body, counter, choice, summary, hint, leader }, onChoose) {
    this.counter = counter;
    this.leader = leader.firstElementChild;
    // On a phone the list is below the rows, so a bar at the foot of the screen shows the leader
    // and leads to the list.
    leader.addEventListener('click', () => {
      body.closest('section').scrollIntoView({ behavior: 'smooth' });
      this.rows[0].button.focus({ preventScroll: true });
    });
    this.choice = choice;
    this.summary = summary;
    this.hint = hint;
    this.rows = Array.from({ length: TypeCount }, () => {
      const row = body.insertRow();
      const nameCell = document.createElement('th');
      nameCell.scope = 'row';
      row.append(nameCell);
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'type';
      button.addEventListener('click', () => onChoose(Number(row.dataset.type)));
      nameCell.append(button);
      const percentCell = row.insertCell();
      percentCell.className = 'percent';
      const bar = document.createElement('span');
      bar.className = 'bar';
      bar.setAttribute('aria-hidden', 'true');
      const number = document.createElement('span');
      number.className = 'number';
      percentCell.append(bar, number);
      return { row, button, bar, number };
    });
  }

  show(typeNames, estimate, chosenType, counterText) {
    this.rows.forEach((shown, index) => {
      const entry = estimate.entries[index];
      // A row that shows the same as before is left alone, so a step redraws only what moved.
      const look = entry ? [typeNames[entry.type], entry.percent, entry.type === chosenType].join() : 'none';
      if (look === shown.look)
        return;
      shown.look = look;
      shown.row.hidden = entry === undefined;
      if (!entry)
        return;
      shown.row.dataset.type = entry.type;
      shown.button.textContent = typeNames[entry.type];
      shown.button.setAttribute('aria-pressed', String(entry.type === chosenType));
      shown.bar.style.setProperty('--percent', `${entry.percent}%`);
      shown.number.textContent = `${entry.percent}%`;
    });
    this.counter.textContent = counterText;
    const [first] = estimate.entries;
    this.leader.textContent = `${typeNames[first.type]} ${first.percent}%`;
  }

  // The chosen type's summary line, or none when no type is chosen.
  showChoice(summary) {
    this.choice.hidden = summary === undefined;
    this.hint.hidden = summary !== undefined;
    this.summary.textContent = summary ?? '';
  }
}
