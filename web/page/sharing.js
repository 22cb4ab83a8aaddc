// SPDX-License-Identifier: MIT
// The ways a rating leaves the page and comes back: the address's fragment (#r=3|2|1|…), the
// rating text to copy and paste, and a .tarvel file to download and open. Every text read goes
// through the core's checks; a refused one is worded in the page's language.

import { TextForm, TraitCount } from './core.js';

const FragmentPrefix = '#r=';
const FileName = 'ratings.tarvel';
const FileType = 'application/x-tarvel-ratings';
// Browsers limit how often a page may rewrite its address, so a drag rewrites it at this pace.
const AddressDelay = 250; // ms

// What is wrong, in the window's words: "строка 3: поле 7 «abc» — не целое число." and the form of
// a rating text.
export function errorText(texts, error) {
  return texts.get('ratingTextForm', error.messages[texts.language]);
}

// The page's address with the ratings in its fragment, its separators percent-encoded, since
// some apps end a link they find in a text at a "|".
export function linkTo(ratingText) {
  return location.href.split('#')[0] + FragmentPrefix + encodeURIComponent(ratingText);
}

export class Sharing {
  constructor({ field, copyButton, copied, downloadButton, uploadButton, fileInput }, core, page) {
    this.core = core;
    this.page = page; // ratings(), texts(), apply(ratings), refuse(wording: texts => message)
    this.field = field;
    this.copied = copied;
    this.pendingAddress = null;

    field.addEventListener('change', () => this.#readText(field.value));
    // A pasted rating text is taken whole, from its first non-blank line, before the field would
    // join its lines; anything else is pasted for editing.
    field.addEventListener('paste', (event) => {
      const reading = this.core.read(event.clipboardData.getData('text/plain'), TextForm.FirstLine);
      if (!reading.ratings)
        return;
      event.preventDefault();
      this.#take(reading.ratings);
    });
    copyButton.addEventListener('click', () => this.#copy());
    downloadButton.addEventListener('click', () => this.#download());
    uploadButton.addEventListener('click', () => fileInput.click());
    fileInput.addEventListener('change', async () => {
      const [file] = fileInput.files;
      fileInput.value = '';
      if (file)
        this.#readFile(file.name, await file.arrayBuffer());
    });
    window.addEventListener('hashchange', () => this.readAddress());
    // A rewrite still waiting when the page goes away is made at once.
    window.addEventListener('pagehide', () => this.#writeAddress());
  }

  // Takes the ratings of the address's fragment, if it has one; a bad one leaves every slider at 0.
  readAddress() {
    if (!location.hash.startsWith(FragmentPrefix))
      return;
    const encoded = location.hash.slice(FragmentPrefix.length);
    let text = encoded;
    try {
      text = decodeURIComponent(encoded);
    } catch {
      // Not percent-encoded text: the check reads it as it is.
    }
    const reading = this.core.read(text, TextForm.RatingText);
    if (reading.ratings) {
      this.page.apply(reading.ratings);
      return;
    }
    this.page.apply(new Array(TraitCount).fill(0));
    this.page.refuse((texts) => texts.get('linkHoldsNoRatings', errorText(texts, reading.error)));
  }

  // The ratings changed: the text field shows them at once, the address follows shortly.
  show(ratingText, changed) {
    if (document.activeElement !== this.field)
      this.field.value = ratingText;
    if (!changed)
      return;
    this.copied.textContent = '';
    const waiting = this.pendingAddress !== null;
    this.pendingAddress = FragmentPrefix + ratingText;
    // Rewriting the address costs milliseconds, so it waits for a moment with nothing to paint.
    const whenIdle = window.requestIdleCallback ?? ((write) => write());
    if (!waiting)
      setTimeout(() => whenIdle(() => this.#writeAddress(), { timeout: AddressDelay }), AddressDelay);
  }

  #writeAddress() {
    if (this.pendingAddress === null)
      return;
    if (location.hash !== this.pendingAddress)
      history.replaceState(null, '', this.pendingAddress);
    this.pendingAddress = null;
  }

  #readText(text) {
    const reading = this.core.read(text, TextForm.FirstLine);
    if (reading.ratings) {
      this.#take(reading.ratings);
      return;
    }
    this.page.refuse((texts) => texts.get('textHoldsNoRatings', errorText(texts, reading.error)));
  }

  #take(ratings) {
    this.page.apply(ratings);
    this.field.value = this.core.ratingText(ratings);
  }

  #readFile(name, bytes) {
    const reading = this.core.read(bytes, TextForm.RatingsFile);
    if (reading.ratings) {
      this.page.apply(reading.ratings);
      return;
    }
    this.page.refuse((texts) => texts.get('fileNotOpened', name, errorText(texts, reading.error)));
  }

  async #copy() {
    const text = this.core.ratingText(this.page.ratings());
    let copied = true;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      this.field.select();
      copied = document.execCommand('copy');
    }
    this.copied.textContent = this.page.texts().get(copied ? 'copied' : 'notCopied');
  }

  #download() {
    const file = new Blob([this.core.ratingsFileText(this.page.ratings())], { type: FileType });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = FileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
  }
}
