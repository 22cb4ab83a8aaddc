// SPDX-License-Identifier: MIT
// The page's words in one language: its own texts and the window's, the pole descriptions and the
// names of types and poles, with Qt's "%1" placeholders.

export const Languages = ['ru', 'en'];

// The first of the browser's languages that the page speaks; English for any other.
export function preferredLanguage(browserLanguages) {
  for (const tag of browserLanguages) {
    const language = tag.toLowerCase().split('-')[0];
    if (Languages.includes(language))
      return language;
  }
  return 'en';
}

export async function loadTexts(language) {
  const response = await fetch(`texts/${language}.json`);
  return new Texts(language, await response.json());
}

// Fills "%1", "%2", ... as Qt's QString::arg does.
function format(text, ...values) {
  return text.replace(/%(\d)/g, (placeholder, number) => values[number - 1] ?? placeholder);
}

class Texts {
  constructor(language, { texts, poleDescriptions, names }) {
    this.language = language;
    this.texts = texts;
    this.poleDescriptions = poleDescriptions;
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

  // A name from the core's tables, in this language.
  name(coreName) {
    return this.names[coreName] ?? coreName;
  }
}
