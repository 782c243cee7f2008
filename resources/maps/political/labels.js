// Where the program's labels put their text, estimated from a sans-serif
// width table (the labels use Lucida Grande and the system font, 10-20 pt).

const NARROW = new Set('iljI|!.,:;\'`'.split(''));
const SEMI = new Set('ftr()[]- "'.split(''));
const WIDE_LOWER = new Set('mw'.split(''));
const WIDE_UPPER = new Set('MW'.split(''));

function charWidth(ch) {
  if (ch === '•') return 0.55;
  if (ch === ' ') return 0.3;
  if (NARROW.has(ch)) return 0.26;
  if (SEMI.has(ch)) return 0.36;
  if (WIDE_LOWER.has(ch)) return 0.82;
  if (WIDE_UPPER.has(ch)) return 0.9;
  if (ch >= 'A' && ch <= 'Z') return 0.68;
  if (ch >= '0' && ch <= '9') return 0.6;
  return 0.56;
}

export function textWidth(text, size) {
  let w = 0;
  for (const ch of text) w += charWidth(ch);
  return w * size;
}

// The centre of the bullet of a capital label: the city it marks.
export function bulletPoint(label) {
  const text = (label.text || '').split('\n')[0];
  const size = label.size || 11;
  const name = text.replace('•', '');
  const full = textWidth(name, size) + textWidth('•', size);
  const half = 0.28 * size;
  const y = label.top + 0.7 * size;
  const left = label.left + 2, right = label.left + label.width - 2;
  let start;
  if (label.align === 'right') start = right - full;
  else if (label.align === 'centre') start = label.left + (label.width - full) / 2;
  else start = left;
  const x = label.dot === 'before' ? start + half : start + full - half;
  return [x, y];
}

export function labelCentre(label) {
  return [label.left + label.width / 2, label.top + label.height / 2];
}
