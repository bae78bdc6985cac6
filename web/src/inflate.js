// The page's WebAssembly: its bytes deflated by the build (build.mjs) and written in base 85,
// inflated when the page loads into the base64 text the package reads its module from. At once,
// before the page's first paint, which the browser's own inflater, a stream, would let go by
// empty.

import { inflateSync } from 'fflate';

// Printable ASCII but for the characters a quoted script text or the page's markup would read as
// something else (' \ < > & " ` $ /).
export const base85 =
    '!#%()*+,-.0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_abcdefghijklmnopqrstuvwxyz{|}~';

// Five characters for each four bytes, the first the most significant, the last four bytes
// padded with zeros.
function bytesOf(text, length) {
    const values = new Uint8Array(128);
    for (let i = 0; i < base85.length; ++i) values[base85.charCodeAt(i)] = i;
    const words = new DataView(new ArrayBuffer((text.length / 5) * 4));
    for (let at = 0; at < text.length; at += 5) {
        let word = 0;
        for (let i = at; i < at + 5; ++i) word = word * 85 + values[text.charCodeAt(i)];
        words.setUint32((at / 5) * 4, word);
    }
    return new Uint8Array(words.buffer, 0, length);
}

export function inflatedText(packed, length, size) {
    const bytes = inflateSync(bytesOf(packed, length), { out: new Uint8Array(size) });
    // In slices, since a call takes only so many arguments.
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
}
