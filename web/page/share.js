// SPDX-License-Identifier: MIT
// "Поделиться": the link that holds the ratings, handed to the system's share sheet where the
// browser offers one, since an installed app has no address bar to copy it from; otherwise the
// link is copied, and the page says which happened.

export class ShareLink {
  // `page`: link() the link to the ratings shown, texts(), say(text) for the outcome.
  constructor(button, page) {
    this.page = page;
    button.addEventListener('click', () => this.#share());
  }

  async #share() {
    const url = this.page.link();
    if (navigator.share) {
      try {
        await navigator.share({ title: document.title, url });
        return;
      } catch (error) {
        // Closed by the user; any other refusal falls back to copying.
        if (error.name === 'AbortError')
          return;
      }
    }
    const texts = this.page.texts();
    try {
      await navigator.clipboard.writeText(url);
      this.page.say(texts.get('linkCopied'));
    } catch {
      this.page.say(texts.get('linkNotCopied', url));
    }
  }
}
