// SPDX-License-Identifier: MIT
// The page: the ratings are its one state. Each change is a step to undo, runs the core's estimate
// and brings the rows, the list, the counter, the chosen type's marks and the address up to date.

import { Languages, loadCore, TraitCount } from './core.js';
import { RatingsHistory } from './history.js';
import { Presets } from './presets.js';
import { ResultView } from './results.js';
import { TraitRows } from './rows.js';
import { ShareLink } from './share.js';
import { linkTo, Sharing } from './sharing.js';
import { keepLanguage, loadTexts, preferredLanguage } from './texts.js';

const byId = (id) => document.getElementById(id);

const loadingCore = fetch('tarvel-core.wasm').then(loadCore);
const [core, firstTexts] = await Promise.all([
  loadingCore, loadTexts(preferredLanguage(navigator.languages), loadingCore),
]);

let texts = firstTexts;
let ratings = new Array(TraitCount).fill(0);
let chosenType = null;
const message = byId('message');
const highlight = byId('highlight');

const undoButton = byId('undo');
const redoButton = byId('redo');
const steps = new RatingsHistory(byId('rows'), () => {
  undoButton.setAttribute('aria-disabled', String(!steps.canUndo));
  redoButton.setAttribute('aria-disabled', String(!steps.canRedo));
});
// A slider's own step: the slider speaks its words, so nothing is announced beside them.
const rows = new TraitRows(byId('rows'), core.signedRatings, (trait, rating) => {
  const moved = ratings.with(trait, rating);
  steps.recordMove(ratings, moved, trait);
  ratings = moved;
  update(true);
});
const results = new ResultView({
  list: byId('list'), counter: byId('counter'), choice: byId('choice'),
  summary: byId('summary'), hint: byId('choose-hint'), leader: byId('leader'),
}, (type) => {
  chosenType = type === chosenType ? null : type;
  update(false);
});
const presets = new Presets({
  selectButton: byId('select'), presetsDialog: byId('presets'), presetTypes: byId('preset-types'),
  openCombinations: byId('open-combinations'), combinationsDialog: byId('combinations'),
  combinationTypes: byId('combination-types'), combinationsReset: byId('combinations-reset'),
}, {
  onType: (type) => apply(core.typePreset(type)),
  onCombination: (types) => apply(core.combinationPreset(types)),
});
const sharing = new Sharing({
  field: byId('rating-text'), copyButton: byId('copy'), copied: byId('copied'),
  downloadButton: byId('download'), uploadButton: byId('upload'), fileInput: byId('file'),
}, core, { ratings: () => ratings, texts: () => texts, apply, refuse });
new ShareLink(byId('share'), {
  link: () => linkTo(core.ratingText(ratings)),
  texts: () => texts,
  say: (text) => { byId('copied').textContent = text; },
});

// A whole new set of ratings, as one step.
function apply(newRatings) {
  steps.record(ratings, newRatings);
  show(newRatings);
}

// A preset, a file, a link, an undo or a redo sets the ratings at once: a screen reader hears how
// many sliders moved.
function show(newRatings) {
  const moved = newRatings.filter((rating, trait) => rating !== ratings[trait]).length;
  ratings = [...newRatings];
  update(true);
  byId('announcement').textContent = texts.get('slidersMoved', moved);
}

function undo() {
  const shown = steps.undo();
  if (shown)
    show(shown);
}

function redo() {
  const shown = steps.redo();
  if (shown)
    show(shown);
}

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo: by the key's Latin letter, or by its place where the
// layout writes another alphabet. A text field keeps them for its own text, a dialog for itself.
function historyCommand(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey
    || event.target.matches?.('input[type="text"], textarea') || document.querySelector('dialog[open]'))
    return undefined;
  const letter = /^[a-z]$/i.test(event.key) ? event.key.toLowerCase()
    : event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : '';
  if (letter === 'z')
    return event.shiftKey ? redo : undo;
  return letter === 'y' && !event.shiftKey ? redo : undefined;
}

// Why a text was refused, kept as wording so that a switch of language words it again.
let refusal = null;

function refuse(wording) {
  refusal = wording;
  showRefusal();
}

function showRefusal() {
  message.hidden = refusal === null;
  message.textContent = refusal?.(texts) ?? '';
}

// `changed`: the ratings moved, so the message of an earlier refusal is out of date.
function update(changed) {
  if (changed && refusal !== null) {
    refusal = null;
    showRefusal();
  }
  const estimate = core.estimate(ratings);
  chosenType = core.keptChoice(chosenType);
  const comparison = chosenType === null ? undefined : core.compareWithType(ratings, chosenType);
  const typePoles = chosenType === null ? undefined : core.typePoles(chosenType);
  rows.show(texts, ratings, highlight.checked, comparison, typePoles);
  results.show(texts, estimate, chosenType,
    core.influencingBasesText(estimate.influencingBases, texts.language));
  results.showChoice(comparison && core.typeSummary(ratings, chosenType, texts.language));
  sharing.show(core.ratingText(ratings), changed);
}

function showTexts() {
  document.documentElement.lang = texts.language;
  document.title = texts.get('title');
  document.querySelector('meta[name="description"]').content = texts.get('description');
  for (const node of document.querySelectorAll('[data-text]'))
    node.textContent = texts.get(node.dataset.text);
  for (const node of document.querySelectorAll('[data-label]'))
    node.setAttribute('aria-label', texts.get(node.dataset.label));
  for (const button of document.querySelectorAll('[data-language]'))
    button.setAttribute('aria-pressed', String(button.dataset.language === texts.language));
  byId('help').replaceChildren(...texts.paragraphs('help').map((text) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = text;
    return paragraph;
  }));
  byId('about').textContent = texts.get('about');
  rows.setTexts(texts);
  presets.setTexts(texts.names.types);
  byId('copied').textContent = '';
  showRefusal();
  update(false);
}

for (const button of document.querySelectorAll('[data-language]')) {
  button.addEventListener('click', async () => {
    if (Languages.includes(button.dataset.language) && button.dataset.language !== texts.language) {
      texts = await loadTexts(button.dataset.language, core);
      keepLanguage(texts.language);
      showTexts();
    }
  });
}
byId('reset').addEventListener('click', () => {
  chosenType = null;
  apply(new Array(TraitCount).fill(0));
});
highlight.addEventListener('change', () => update(false));
byId('end-choice').addEventListener('click', () => {
  chosenType = null;
  update(false);
});
undoButton.addEventListener('click', undo);
redoButton.addEventListener('click', redo);
document.addEventListener('keydown', (event) => {
  const command = historyCommand(event);
  if (command) {
    event.preventDefault();
    command();
    return;
  }
  if (event.key === 'Escape' && chosenType !== null && !document.querySelector('dialog[open]')) {
    chosenType = null;
    update(false);
  }
});

showTexts();
sharing.readAddress();
steps.clear(); // the ratings the page opens with
document.body.classList.add('ready');
// Without a service worker (an old browser, a page opened from a file) the page works online only.
navigator.serviceWorker?.register('sw.js').catch(() => {});
