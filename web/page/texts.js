// SPDX-License-Identifier: MIT
// The page's words in one language: its own texts and the window's, with Qt's "%1" placeholders,
// the pole descriptions, and the names of types and poles as the core gives them.

import { Languages } from './core.js';

// The language chosen on this device is kept there, and nothing else: the ratings never are.
const LanguageKey = 'tarvel.language';

// Storage can be refused (a browser's setting, a page opened from a file); the language then
// follows the browser's again on the next visit.
export function keepLanguage(language) {
  try {
    localStorage.setItem(LanguageKey, language);
  } catch {
    // Not kept.
  }
}

function keptLanguage() {
  try {
    return localStorage.getItem(LanguageKey);
  } catch {
    return null;
  }
}

// The language chosen on this device before, else the first of the browser's languages that the
// page speaks; English for any other.
export function preferredLanguage(browserLanguages) {
  const kept = keptLanguage();
  if (Languages.includes(kept))
    return kept;
  for (const tag of browserLanguages) {
    const language = tag.toLowerCase().split('-')[0];
    if (Languages.includes(language))
      return language;
  }
  return 'en';
}

// `core`: the core, or the promise of it, so that the texts load while the module does.
export async function loadTexts(language, core) {
  const response = await fetch(`texts/${language}.json`);
  const words = await response.json();
  return new Texts(language, words, (await core).tableNames(language));
}

// Fills "%1", "%2", ... as Qt's QString::arg does.
function format(text, ...values) {
  return text.replace(/%(\d)/g, (placeholder, number) => values[number - 1] ?? placeholder);
}

class Texts {
  // `names`: the types, the left poles, the right poles and the poles' descriptions, as
  // Core.tableNames gives them.
  constructor(language, { texts }, names) {
    this.language = language;
    this.texts = texts;
    this.poleDescriptions = names.poleDescriptions;
    this.names = names;
  }

  get(key, ...values) {
    const text = this.texts[key];
    if (text === undefined)
      throw new Error(`no text "${key}"`);
    return format(text.trim(), ...values);
  }

  // A text kept as a list of paragraphs.
  paragraphs(key) {
    return this.texts[key];
  }
}
