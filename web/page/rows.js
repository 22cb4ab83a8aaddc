// SPDX-License-Identifier: MIT
// The fifteen trait rows: the two poles, a native range input from -4 to +4 with its value, the
// leaning pole in bold, the confidence highlighted on the track, the chosen type's marks and the
// poles' descriptions.

import { Agreement, MaxRating, TraitCount } from './core.js';
import { element, showText } from './dom.js';
import { holdTouches } from './touch.js';

const PoleSeparator = ' — ';
const MarkSymbols = { [Agreement.Agrees]: '✓', [Agreement.Contradicts]: '✗', [Agreement.Open]: '•' };
const MarkWords = {
  [Agreement.Agrees]: 'markAgrees',
  [Agreement.Contradicts]: 'markContradicts',
  [Agreement.Open]: 'markOpen',
};

class TraitRow {
  constructor(trait, list, signedRatings, onInput) {
    this.signedRatings = signedRatings;
    const row = element('li', 'trait', list);
    const poles = element('div', 'poles', row);
    // A pole's name opens the descriptions of both poles, on touch as with a mouse or keys.
    this.left = element('button', 'pole left', poles);
    this.right = element('button', 'pole right', poles);
    for (const pole of [this.left, this.right]) {
      pole.type = 'button';
      // The name in bold takes its room from the start (style.css), so the row keeps its height
      // when the pole turns bold.
      element('span', null, pole);
      pole.setAttribute('aria-expanded', 'false');
      pole.setAttribute('aria-controls', `about-${trait}`);
      pole.addEventListener('click', () => this.#toggleDescriptions());
    }

    const scale = element('div', 'scale', row);
    this.mark = element('span', 'mark', scale);
    this.mark.id = `mark-${trait}`;
    this.symbol = element('span', null, this.mark);
    this.symbol.setAttribute('aria-hidden', 'true');
    this.words = element('span', 'visually-hidden', this.mark);
    const track = element('div', 'track', scale);
    this.slider = element('input', 'slider', track);
    Object.assign(this.slider, { type: 'range', min: -MaxRating, max: MaxRating, step: 1, value: 0 });
    this.slider.id = `slider-${trait}`;
    this.slider.setAttribute('aria-describedby', this.mark.id);
    holdTouches(this.slider);
    this.slider.addEventListener('input', () => onInput(trait, Number(this.slider.value)));
    const ticks = element('div', 'ticks', track);
    ticks.setAttribute('aria-hidden', 'true');
    for (let position = -MaxRating; position <= MaxRating; ++position)
      element('span', null, ticks);
    this.value = element('output', 'value', scale);
    this.value.htmlFor = this.slider.id;
    // The slider's own value text says the rating in words; an output is a live region of its own,
    // and fifteen of them would each speak after a preset.
    this.value.setAttribute('aria-live', 'off');

    this.descriptions = element('div', 'descriptions', row);
    this.descriptions.id = `about-${trait}`;
    this.descriptions.hidden = true;
  }

  #toggleDescriptions() {
    this.descriptions.hidden = !this.descriptions.hidden;
    for (const pole of [this.left, this.right])
      pole.setAttribute('aria-expanded', String(!this.descriptions.hidden));
  }

  setTexts(leftName, rightName, [leftDescription, rightDescription]) {
    this.look = undefined;
    this.leftName = leftName;
    this.rightName = rightName;
    for (const [pole, name] of [[this.left, leftName], [this.right, rightName]]) {
      pole.firstChild.textContent = name;
      pole.dataset.name = name;
    }
    const pair = leftName + PoleSeparator + rightName;
    this.slider.setAttribute('aria-label', pair);
    this.descriptions.replaceChildren();
    for (const [name, description] of [[leftName, leftDescription], [rightName, rightDescription]]) {
      const paragraph = element('p', null, this.descriptions);
      element('strong', null, paragraph).textContent = name;
      paragraph.append(` ${description}`);
    }
  }

  show(texts, rating, highlight, agreement, typePole) {
    // A row whose look has not changed is left alone, so a step redraws one row, not fifteen.
    const look = [rating, highlight, agreement, typePole].join();
    if (look === this.look)
      return;
    this.look = look;
    this.slider.value = rating;
    showText(this.value, this.signedRatings[rating + MaxRating]);
    this.slider.setAttribute('aria-valuetext', rating === 0
      ? texts.get('notRated')
      : texts.get('ratingInWords', rating > 0 ? this.rightName : this.leftName, Math.abs(rating), MaxRating));
    this.left.classList.toggle('leaning', rating < 0);
    this.right.classList.toggle('leaning', rating > 0);
    // The highlighted stretch runs from the middle of the track to the thumb.
    const shown = highlight ? rating : 0;
    this.slider.style.setProperty('--from', `${(Math.min(0, shown) + MaxRating) * 12.5}%`);
    this.slider.style.setProperty('--to', `${(Math.max(0, shown) + MaxRating) * 12.5}%`);
    this.left.classList.toggle('type-pole', typePole === 0);
    this.right.classList.toggle('type-pole', typePole === 1);
    this.mark.dataset.agreement = agreement ?? '';
    showText(this.symbol, agreement === undefined ? '' : MarkSymbols[agreement]);
    showText(this.words, agreement === undefined ? '' : texts.get(MarkWords[agreement]));
  }
}

export class TraitRows {
  // `signedRatings`: the core's "−4" ... "+4", indexed by the rating plus MaxRating.
  constructor(list, signedRatings, onInput) {
    this.rows = Array.from({ length: TraitCount },
      (_, trait) => new TraitRow(trait, list, signedRatings, onInput));
  }

  setTexts(texts) {
    this.rows.forEach((row, trait) => row.setTexts(texts.names.leftPoles[trait],
      texts.names.rightPoles[trait], texts.poleDescriptions[trait]));
  }

  // `comparison` and `typePoles` are given while a type is chosen.
  show(texts, ratings, highlight, comparison, typePoles) {
    this.rows.forEach((row, trait) => row.show(texts, ratings[trait], highlight,
      comparison?.traits[trait], typePoles?.[trait]));
  }
}
