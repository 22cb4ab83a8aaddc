// SPDX-License-Identifier: MIT
// The presets: a dialog of the sixteen types, each setting the sliders to its poles, and the
// combination dialog, whose ticks persist between openings as the window's do.

import { TypeCount } from './core.js';

// The type menu's groups of four, as the window separates them.
const GroupSize = 4;

export class Presets {
  constructor({ selectButton, presetsDialog, presetTypes, openCombinations,
    combinationsDialog, combinationTypes, combinationsReset }, { onType, onCombination }) {
    this.presetsDialog = presetsDialog;
    this.combinationsDialog = combinationsDialog;
    selectButton.addEventListener('click', () => presetsDialog.showModal());

    this.typeButtons = [];
    for (let first = 0; first < TypeCount; first += GroupSize) {
      const group = document.createElement('div');
      group.className = 'type-group';
      for (let type = first; type < first + GroupSize; ++type) {
        const button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', () => {
          presetsDialog.close();
          onType(type);
        });
        group.append(button);
        this.typeButtons.push(button);
      }
      presetTypes.append(group);
    }

    openCombinations.addEventListener('click', () => {
      presetsDialog.close();
      combinationsDialog.returnValue = '';
      combinationsDialog.showModal();
    });
    this.checkBoxes = Array.from({ length: TypeCount }, () => {
      const label = document.createElement('label');
      label.className = 'check';
      const box = document.createElement('input');
      box.type = 'checkbox';
      label.append(box, document.createElement('span'));
      combinationTypes.append(label);
      return box;
    });
    combinationsReset.addEventListener('click', () => {
      for (const box of this.checkBoxes)
        box.checked = false;
    });
    combinationsDialog.addEventListener('close', () => {
      if (combinationsDialog.returnValue === 'ok')
        onCombination(this.checkBoxes.flatMap((box, type) => (box.checked ? [type] : [])));
    });
  }

  setTexts(typeNames) {
    this.typeButtons.forEach((button, type) => { button.textContent = typeNames[type]; });
    this.checkBoxes.forEach((box, type) => { box.nextSibling.textContent = typeNames[type]; });
  }
}
