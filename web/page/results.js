// SPDX-License-Identifier: MIT
// The ranked list of types with bars and percentages, the basis counter, and the type chosen in
// the list with its summary line.

import { TypeCount } from './core.js';

// Writes a text where it differs from the one shown, and says whether it did.
function showText(node, text) {
  if (node.textContent === text)
    return false;
  node.textContent = text;
  return true;
}

function showAttribute(node, name, value) {
  if (node.getAttribute(name) !== value)
    node.setAttribute(name, value);
}

export class ResultView {
  constructor({ body, counter, choice, summary, hint, leader }, onChoose) {
    this.counter = counter;
    this.leader = leader.firstElementChild;
    // On a phone the list is below the rows, so a bar at the foot of the screen shows the leader
    // and leads to the list; while the list is in view it says nothing new, and gives its room
    // back.
    leader.addEventListener('click', () => {
      body.closest('section').scrollIntoView({ behavior: 'smooth' });
      this.rows[0].button.focus({ preventScroll: true });
    });
    new IntersectionObserver(([list]) => { leader.hidden = list.isIntersecting; })
      .observe(body.closest('table'));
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

  // Only what differs from what is shown is written: even the same text written is laid out anew.
  show(texts, estimate, chosenType, counterText) {
    const typeNames = texts.names.types;
    this.rows.forEach((shown, index) => {
      const entry = estimate.entries[index];
      if (shown.row.hidden !== (entry === undefined))
        shown.row.hidden = entry === undefined;
      if (!entry)
        return;
      showAttribute(shown.row, 'data-type', String(entry.type));
      showText(shown.button, typeNames[entry.type]);
      showAttribute(shown.button, 'aria-pressed', String(entry.type === chosenType));
      if (showText(shown.number, `${entry.percent}%`))
        shown.bar.style.setProperty('--percent', `${entry.percent}%`);
    });
    showText(this.counter, counterText);
    // The leader names the types tied with it by their number: "Дон Кихот, ENTP и ещё 15 — по 6%".
    const [first] = estimate.entries;
    const tied = estimate.entries.filter((entry) => entry.percent === first.percent).length - 1;
    showText(this.leader, tied === 0
      ? `${typeNames[first.type]} ${first.percent}%`
      : texts.get('leaderTied', typeNames[first.type], tied, first.percent));
  }

  // The chosen type's summary line, or none when no type is chosen.
  showChoice(summary) {
    this.choice.hidden = summary === undefined;
    this.hint.hidden = summary !== undefined;
    showText(this.summary, summary ?? '');
  }
}
