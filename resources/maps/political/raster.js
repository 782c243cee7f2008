// Exact scanline filling into a buffer of area codes, border tracing, and
// the two file writers (8-bit RGB PNG without colour-management chunks, and
// a small palette GIF).

import zlib from 'node:zlib';

export const SEA = 0;
export const NEUTRAL = 1;
export const FIRST_PLACE = 16;

export class CodeBuffer {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.codes = new Int32Array(width * height); // SEA everywhere
  }

  // Fill a unit (polygons of rings in pixel coordinates) with a code, even-odd,
  // sampling every pixel at its centre.
  fill(polys, code) {
    const edges = [];
    let ymin = Infinity, ymax = -Infinity;
    for (const p of polys) {
      for (const r of p) {
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
          const [x0, y0] = r[j], [x1, y1] = r[i];
          if (y0 === y1) continue;
          edges.push(y0 < y1 ? [x0, y0, x1, y1] : [x1, y1, x0, y0]);
          if (Math.min(y0, y1) < ymin) ymin = Math.min(y0, y1);
          if (Math.max(y0, y1) > ymax) ymax = Math.max(y0, y1);
        }
      }
    }
    if (!edges.length) return;
    edges.sort((a, b) => a[1] - b[1]);
    const W = this.width;
    const rowStart = Math.max(0, Math.ceil(ymin - 0.5));
    const rowEnd = Math.min(this.height - 1, Math.floor(ymax - 0.5));
    let active = [];
    let next = 0;
    const xs = [];
    for (let row = rowStart; row <= rowEnd; row++) {
      const yc = row + 0.5;
      while (next < edges.length && edges[next][1] <= yc) active.push(edges[next++]);
      active = active.filter((e) => e[3] > yc);
      xs.length = 0;
      for (const e of active) {
        if (e[1] <= yc && e[3] > yc) xs.push(e[0] + ((yc - e[1]) / (e[3] - e[1])) * (e[2] - e[0]));
      }
      xs.sort((a, b) => a - b);
      for (let k = 0; k + 1 < xs.length; k += 2) {
        const a = Math.max(0, Math.ceil(xs[k] - 0.5));
        const b = Math.min(W - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
        for (let x = a; x <= b; x++) this.codes[row * W + x] = code;
      }
    }
  }

  at(x, y) {
    return this.codes[y * this.width + x];
  }
}

// Marks one pixel of every pair of 4-neighbours whose codes differ. The mark
// goes on the water side of a coast and on the neutral side of a frontier, so
// places lose as little of their area as possible.
export function traceBorders(buf) {
  const { width: W, height: H, codes } = buf;
  const border = new Uint8Array(W * H);
  const pick = (i, j) => {
    const a = codes[i], b = codes[j];
    if (a === b) return;
    if (a === SEA) border[i] = 1;
    else if (b === SEA) border[j] = 1;
    else if (a === NEUTRAL) border[i] = 1;
    else if (b === NEUTRAL) border[j] = 1;
    else border[a < b ? i : j] = 1;
  };
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = y * W + x;
      if (x + 1 < W) pick(i, i + 1);
      if (y + 1 < H) pick(i, i + W);
    }
  }
  return border;
}

// Pairs of place codes that touch (4-neighbourhood, across one border pixel too).
export function adjacency(buf) {
  const { width: W, height: H, codes } = buf;
  const pairs = new Set();
  const add = (a, b) => {
    if (a >= FIRST_PLACE && b >= FIRST_PLACE && a !== b) pairs.add(a < b ? `${a},${b}` : `${b},${a}`);
  };
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = y * W + x;
      if (x + 2 < W) { add(codes[i], codes[i + 1]); add(codes[i], codes[i + 2]); }
      if (y + 2 < H) { add(codes[i], codes[i + W]); add(codes[i], codes[i + 2 * W]); }
    }
  }
  return [...pairs].map((s) => s.split(',').map(Number));
}

// ---------------------------------------------------------------- PNG

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(buf) {
  let c = 0xffffffff;
  for (let i = 0; i < buf.length; i++) c = CRC_TABLE[(c ^ buf[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}

// rgb: Uint8Array of width*height*3.
export function encodePNG(width, height, rgb) {
  const stride = width * 3;
  const raw = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    const o = y * (stride + 1);
    raw[o] = 1; // Sub filter: flat areas compress to almost nothing
    for (let x = 0; x < stride; x++) {
      const cur = rgb[y * stride + x];
      const left = x >= 3 ? rgb[y * stride + x - 3] : 0;
      raw[o + 1 + x] = (cur - left) & 0xff;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 2; // truecolour
  ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Reads back what encodePNG writes (and any 8-bit RGB/RGBA PNG without interlace).
export function decodePNG(buf) {
  let pos = 8;
  let width, height, colourType, bitDepth, interlace;
  const idat = [];
  const chunks = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    chunks.push(type);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      bitDepth = data[8]; colourType = data[9]; interlace = data[12];
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  if (bitDepth !== 8 || interlace !== 0 || (colourType !== 2 && colourType !== 6)) {
    throw new Error('unsupported PNG layout');
  }
  const bpp = colourType === 2 ? 3 : 4;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const out = new Uint8Array(width * height * 3);
  const prev = new Uint8Array(stride), cur = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= bpp ? cur[x - bpp] : 0, b = prev[x], c = x >= bpp ? prev[x - bpp] : 0;
      let r;
      if (f === 0) r = v;
      else if (f === 1) r = v + a;
      else if (f === 2) r = v + b;
      else if (f === 3) r = v + ((a + b) >> 1);
      else {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        r = v + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
      }
      cur[x] = r & 0xff;
    }
    for (let x = 0; x < width; x++) for (let k = 0; k < 3; k++) out[(y * width + x) * 3 + k] = cur[x * bpp + k];
    prev.set(cur);
  }
  return { width, height, colourType, chunks, rgb: out };
}

// ---------------------------------------------------------------- GIF

// indices: Uint8Array of width*height palette indices; palette: [[r,g,b], ...] (at most 256).
export function encodeGIF(width, height, indices, palette) {
  let bits = 1;
  while (1 << bits < palette.length) bits++;
  const size = 1 << bits;
  const header = Buffer.alloc(13);
  header.write('GIF89a', 0, 'ascii');
  header.writeUInt16LE(width, 6);
  header.writeUInt16LE(height, 8);
  header[10] = 0x80 | ((bits - 1) << 4) | (bits - 1);
  const pal = Buffer.alloc(size * 3);
  palette.forEach((c, i) => pal.set(c, i * 3));
  const desc = Buffer.alloc(10);
  desc[0] = 0x2c;
  desc.writeUInt16LE(width, 5);
  desc.writeUInt16LE(height, 7);
  const minCode = Math.max(2, bits);
  const lzw = lzwEncode(indices, minCode);
  const blocks = [];
  for (let i = 0; i < lzw.length; i += 255) {
    const part = lzw.subarray(i, i + 255);
    blocks.push(Buffer.from([part.length]), Buffer.from(part));
  }
  return Buffer.concat([header, pal, desc, Buffer.from([minCode]), ...blocks, Buffer.from([0, 0x3b])]);
}

function lzwEncode(indices, minCode) {
  const clear = 1 << minCode, eoi = clear + 1;
  const out = [];
  let acc = 0, nbits = 0;
  let codeSize = minCode + 1;
  const emit = (code) => {
    acc |= code << nbits;
    nbits += codeSize;
    while (nbits >= 8) { out.push(acc & 0xff); acc >>>= 8; nbits -= 8; }
  };
  let dict = new Map();
  let nextCode = eoi + 1;
  emit(clear);
  let prefix = indices[0];
  for (let i = 1; i < indices.length; i++) {
    const k = indices[i];
    const key = prefix * 4096 + k;
    if (dict.has(key)) { prefix = dict.get(key); continue; }
    emit(prefix);
    if (nextCode < 4096) {
      dict.set(key, nextCode++);
      if (nextCode > 1 << codeSize && codeSize < 12) codeSize++;
    } else {
      emit(clear);
      dict = new Map();
      nextCode = eoi + 1;
      codeSize = minCode + 1;
    }
    prefix = k;
  }
  emit(prefix);
  emit(eoi);
  if (nbits > 0) out.push(acc & 0xff);
  return Uint8Array.from(out);
}
