// SPDX-License-Identifier: MIT
// A finger on a slider. The browser moves the thumb to where a finger lands, before it can tell a
// scroll from a slide; that value is held back until the gesture shows what it is. A tap, or a
// drag that moves mostly sideways past a small slop, sets it, as a phone's own sliders do; a drag
// that moves mostly up or down scrolls the page and leaves the slider as it was. Mouse, pen and
// keys are left to the browser.

const Slop = 10; // CSS px

export function holdTouches(slider) {
  let touch = null; // { x, y, before, held, sliding, scrolling } while a finger is down

  // Only the touch that decided to slide passes its values on to the page.
  slider.addEventListener('input', (event) => {
    if (touch === null || touch.sliding)
      return;
    event.stopImmediatePropagation();
    touch.held = slider.value;
    slider.value = touch.before;
  });

  const take = () => {
    if (touch.held !== null && touch.held !== touch.before) {
      slider.value = touch.held;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }
  };

  slider.addEventListener('touchstart', (event) => {
    const [finger] = event.touches;
    touch = event.touches.length === 1
      ? { x: finger.clientX, y: finger.clientY, before: slider.value, held: null, sliding: false, scrolling: false }
      : null;
  }, { passive: true });
  slider.addEventListener('touchmove', (event) => {
    if (touch === null || touch.sliding || touch.scrolling)
      return;
    const [finger] = event.touches;
    const dx = Math.abs(finger.clientX - touch.x);
    const dy = Math.abs(finger.clientY - touch.y);
    if (Math.max(dx, dy) <= Slop)
      return;
    if (dx > dy) {
      touch.sliding = true;
      take();
    } else {
      touch.scrolling = true;
    }
  }, { passive: true });
  slider.addEventListener('touchend', () => {
    if (touch !== null && !touch.scrolling && !touch.sliding) {
      touch.sliding = true;
      take(); // a tap
    }
    touch = null;
  });
  slider.addEventListener('touchcancel', () => { touch = null; });
}
