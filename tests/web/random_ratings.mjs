// SPDX-License-Identifier: MIT
// Rating sets for the comparisons: a fixed seed, so every run compares the same ones.

export function seededRandom(seed) {
  let state = seed >>> 0;
  // mulberry32
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Each set rates a random number of traits, so that every size of qualifying basis turns up.
export function randomRatings(random, count) {
  return Array.from({ length: count }, () => {
    const rated = Math.floor(random() * 16);
    const ratings = new Array(15).fill(0);
    for (let step = 0; step < rated; ++step)
      ratings[Math.floor(random() * 15)] = Math.floor(random() * 9) - 4;
    return ratings;
  });
}
