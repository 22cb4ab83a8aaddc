// SPDX-License-Identifier: MIT
// The estimation core, compiled to WebAssembly, behind plain functions. The module needs little
// from outside: word that its memory grew (the views below are made anew on every call anyway),
// and system calls that are reached only on a fault, which becomes an exception.

export const TraitCount = 15;
export const TypeCount = 16;
export const MaxRating = 4;

// How the core reads a text, as tarvel_read takes it.
export const TextForm = Object.freeze({ RatingText: 0, FirstLine: 1, RatingsFile: 2 });
// Why a text holds no ratings, as the core reports it: tarvel::RatingErrorKind, in its order.
export const RatingErrorKind = Object.freeze({
  NotANumber: 0, OutOfRange: 1, EmptyField: 2, TooFewFields: 3, TooManyFields: 4,
  LineTooLong: 5, SecondRatingText: 6, NoRatingText: 7, NotTextFile: 8, ByteOrderMark: 9,
});
// The languages the core names its tables in, in tarvel::Language's order.
export const Languages = Object.freeze(['ru', 'en']);
// How a rating stands to a chosen type's pole.
export const Agreement = Object.freeze({ Open: 0, Agrees: 1, Contradicts: 2 });

function faultImports() {
  const fault = (name) => () => { throw new Error(`tarvel core: ${name}`); };
  return {
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: {
      proc_exit: fault('exit'), fd_close: fault('fd_close'),
      fd_write: fault('abort'), fd_seek: fault('fd_seek'),
    },
  };
}

// `source` is a fetch Response (streamed where the server labels it application/wasm) or the
// module's bytes.
export async function loadCore(source) {
  const imports = faultImports();
  let instance;
  if (source instanceof Response) {
    const fallback = source.clone();
    try {
      ({ instance } = await WebAssembly.instantiateStreaming(source, imports));
    } catch {
      ({ instance } = await WebAssembly.instantiate(await fallback.arrayBuffer(), imports));
    }
  } else {
    ({ instance } = await WebAssembly.instantiate(source, imports));
  }
  const core = instance.exports;
  core._initialize();
  return new Core(core);
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

class Core {
  #core;
  #ratings;

  constructor(core) {
    this.#core = core;
    this.#ratings = this.#ints(core.tarvel_ratings(), TraitCount);
    // "−4" ... "0" ... "+4" as the window shows them, indexed by the rating plus MaxRating.
    this.signedRatings = Array.from({ length: 2 * MaxRating + 1 },
      (_, index) => this.#string(core.tarvel_signed_rating(index - MaxRating)));
  }

  // A view of the module's memory; made anew each time in case the memory has grown.
  #ints(pointer, count) {
    return new Int32Array(this.#core.memory.buffer, pointer, count);
  }

  #string(pointer, length) {
    const bytes = new Uint8Array(this.#core.memory.buffer, pointer);
    return decoder.decode(bytes.subarray(0, length ?? bytes.indexOf(0)));
  }

  #language(language) {
    const index = Languages.indexOf(language);
    if (index < 0)
      throw new Error(`tarvel core: no language "${language}"`);
    return index;
  }

  #setRatings(ratings) {
    this.#ints(this.#core.tarvel_ratings(), TraitCount).set(ratings);
  }

  #takeRatings() {
    return Array.from(this.#ints(this.#core.tarvel_ratings(), TraitCount));
  }

  // The types most probable first, each with its whole percentage, and the number of bases used.
  estimate(ratings) {
    this.#setRatings(ratings);
    const out = this.#ints(this.#core.tarvel_estimate(), 2 + 2 * TypeCount);
    const count = out[1];
    const entries = [];
    for (let row = 0; row < count; ++row)
      entries.push({ type: out[2 + row], percent: out[2 + TypeCount + row] });
    return { influencingBases: out[0], entries };
  }

  // The type and pole names and each trait's pair of pole descriptions in a language of
  // Languages: the tables' own in Russian, the window's translation in English.
  tableNames(language) {
    const names = this.#string(this.#core.tarvel_table_names(this.#language(language))).split('\n');
    const descriptions = names.slice(TypeCount + 2 * TraitCount, TypeCount + 4 * TraitCount);
    return {
      types: names.slice(0, TypeCount),
      leftPoles: names.slice(TypeCount, TypeCount + TraitCount),
      rightPoles: names.slice(TypeCount + TraitCount, TypeCount + 2 * TraitCount),
      poleDescriptions: Array.from({ length: TraitCount }, (_, trait) =>
        descriptions.slice(2 * trait, 2 * trait + 2)),
    };
  }

  // "Число влияющих базисов: 8 из 840" in a language of Languages.
  influencingBasesText(influencingBases, language) {
    return this.#string(this.#core.tarvel_influencing_bases_text(influencingBases, this.#language(language)));
  }

  ratingText(ratings) {
    this.#setRatings(ratings);
    return this.#string(this.#core.tarvel_rating_text());
  }

  ratingsFileText(ratings) {
    this.#setRatings(ratings);
    return this.#string(this.#core.tarvel_ratings_file_text());
  }

  typePreset(type) {
    this.#core.tarvel_type_preset(type);
    return this.#takeRatings();
  }

  combinationPreset(types) {
    this.#core.tarvel_combination_preset(types.reduce((mask, type) => mask | (1 << type), 0));
    return this.#takeRatings();
  }

  // The type's pole on every trait: 0 the left one, 1 the right one.
  typePoles(type) {
    return Array.from({ length: TraitCount }, (_, trait) => this.#core.tarvel_type_pole(trait, type));
  }

  // For each trait an Agreement, and how many agree and contradict.
  compareWithType(ratings, type) {
    this.#setRatings(ratings);
    const out = this.#ints(this.#core.tarvel_compare_with_type(type), 2 + TraitCount);
    return { agreeing: out[0], contradicting: out[1], traits: Array.from(out.subarray(2)) };
  }

  // "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)" in a language
  // of Languages, as the window words it.
  typeSummary(ratings, type, language) {
    this.#setRatings(ratings);
    return this.#string(this.#core.tarvel_type_summary(type, this.#language(language)));
  }

  // The type chosen before the last estimate if that estimate still lists it, else null.
  keptChoice(chosenType) {
    const kept = this.#core.tarvel_kept_choice(chosenType ?? -1);
    return kept < 0 ? null : kept;
  }

  // Reads a text (a string, or a file's bytes) through the desktop program's checks: the ratings,
  // or the error as data with its words in each language of Languages, as the window and
  // tarvel-estimate say it.
  read(text, form) {
    const bytes = typeof text === 'string' ? encoder.encode(text) : new Uint8Array(text);
    // Making room may grow the memory, so the view is taken after it.
    const input = this.#core.tarvel_input(bytes.length);
    new Uint8Array(this.#core.memory.buffer, input, bytes.length).set(bytes);
    const out = this.#ints(this.#core.tarvel_read(form), 7);
    if (out[0] === 1)
      return { ratings: this.#takeRatings() };
    return {
      error: {
        kind: out[1], line: out[2], field: out[3], fieldCount: out[4],
        shownField: this.#string(out[5], out[6]),
        messages: Object.fromEntries(Languages.map((language, index) =>
          [language, this.#string(this.#core.tarvel_reading_error_text(index))])),
      },
    };
  }
}
