// SPDX-License-Identifier: MIT
// Undo and redo of the ratings, as the window has them, kept in memory only. Every change of the
// ratings is a step: a whole set at once ("Сброс", a preset, a link, a file, a paste), or a
// slider's moves while they are one gesture: one drag or tap, or key steps that follow one another
// on that slider.

const KeySteps = 0; // the gesture of key steps; drags and taps count from 1

const same = (a, b) => a.every((rating, trait) => rating === b[trait]);

export class RatingsHistory {
  #undo = [];
  #redo = [];
  #gesture = KeySteps;
  #drags = 0;

  // `sliders`: the element holding the sliders, whose presses and keys tell the gestures apart.
  constructor(sliders, onChange) {
    this.onChange = onChange;
    sliders.addEventListener('pointerdown', () => { this.#gesture = ++this.#drags; }, { capture: true });
    sliders.addEventListener('keydown', () => { this.#gesture = KeySteps; }, { capture: true });
  }

  get canUndo() { return this.#undo.length > 0; }
  get canRedo() { return this.#redo.length > 0; }

  // A slider moved by the user: merged into the last step while it is the same gesture.
  recordMove(before, after, trait) {
    const last = this.#undo.at(-1);
    this.#redo = [];
    if (last?.trait === trait && last.gesture === this.#gesture) {
      last.after = after;
      if (same(last.before, last.after)) // moved back where it began: no step at all
        this.#undo.pop();
    } else if (!same(before, after)) {
      this.#undo.push({ before, after, trait, gesture: this.#gesture });
    }
    this.onChange();
  }

  // A whole rating set at once; none when nothing moves.
  record(before, after) {
    if (same(before, after))
      return;
    this.#redo = [];
    this.#undo.push({ before, after, trait: -1 });
    this.onChange();
  }

  // The ratings to show, or undefined when there is nothing to undo or redo.
  undo() {
    return this.#move(this.#undo, this.#redo)?.before;
  }

  redo() {
    return this.#move(this.#redo, this.#undo)?.after;
  }

  #move(from, to) {
    const step = from.pop();
    if (step === undefined)
      return undefined;
    // A step undone and redone stands alone: later moves start a step of their own.
    to.push({ ...step, gesture: undefined });
    this.onChange();
    return step;
  }

  // The ratings the page starts with: nothing to undo.
  clear() {
    this.#undo = [];
    this.#redo = [];
    this.onChange();
  }
}
