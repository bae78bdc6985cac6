// The page's WebAssembly: its bytes deflated by the build (build.mjs), inflated when the page
// loads into the base64 text the package reads its module from. At once, before the page's
// first paint, which the browser's own inflater, a stream, would let go by empty.

import { inflateSync } from 'fflate';

export function inflatedText(deflated, size) {
    const binary = atob(deflated);
    const packed = new Uint8Array(binary.length);
    for (let at = 0; at < binary.length; ++at) packed[at] = binary.charCodeAt(at);
    const bytes = inflateSync(packed, { out: new Uint8Array(size) });
    // In slices, since a call takes only so many arguments.
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
}
