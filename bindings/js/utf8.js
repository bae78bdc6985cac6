// UTF-8 both ways, written out here: jsdom, and so Jest's browser environment, has neither
// TextEncoder nor TextDecoder. Lone surrogates become U+FFFD, as TextEncoder makes them.

// Writes text into bytes from at, which has room for three bytes a unit; returns the bytes
// written.
function encodeUtf8(text, bytes, at) {
    const start = at;
    for (let i = 0; i < text.length; ++i) {
        let unit = text.charCodeAt(i);
        if (unit < 0x80) {
            bytes[at++] = unit;
        } else if (unit < 0x800) {
            bytes[at++] = 0xc0 | (unit >> 6);
            bytes[at++] = 0x80 | (unit & 0x3f);
        } else {
            if (unit >= 0xd800 && unit < 0xe000) {
                const low = text.charCodeAt(i + 1);
                if (unit < 0xdc00 && low >= 0xdc00 && low < 0xe000) {
                    const point = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
                    bytes[at++] = 0xf0 | (point >> 18);
                    bytes[at++] = 0x80 | ((point >> 12) & 0x3f);
                    bytes[at++] = 0x80 | ((point >> 6) & 0x3f);
                    bytes[at++] = 0x80 | (point & 0x3f);
                    ++i;
                    continue;
                }
                unit = 0xfffd;
            }
            bytes[at++] = 0xe0 | (unit >> 12);
            bytes[at++] = 0x80 | ((unit >> 6) & 0x3f);
            bytes[at++] = 0x80 | (unit & 0x3f);
        }
    }
    return at - start;
}

// Bytes are made into a string this many at a time, since a call takes only so many arguments.
const chunk = 4096;

// The runtime's own decoder where it has one, which makes a million numbers into strings in about
// half the time. A byte-order mark is a character of the text like any other, which validation
// names. Made at the first text, not when the package is loaded, which a test file does whether
// or not it calls the package.
let decoder;

// The text of the UTF-8 bytes from at to end; a malformed sequence is U+FFFD. The library writes
// only whole sequences, so that case is for safety alone. Runs of ASCII, nearly all there is, are
// made into strings whole.
function decodeUtf8(bytes, at, end) {
    decoder ??=
        typeof TextDecoder === 'function' ? new TextDecoder('utf-8', { ignoreBOM: true }) : false;
    if (decoder) return decoder.decode(bytes.subarray(at, end));
    let text = '';
    while (at < end) {
        const stop = Math.min(end, at + chunk);
        let plain = at;
        while (plain < stop && bytes[plain] < 0x80) ++plain;
        if (plain > at) {
            text += String.fromCharCode.apply(null, bytes.subarray(at, plain));
            at = plain;
            continue;
        }
        const units = [];
        while (at < stop && bytes[at] >= 0x80) {
            const lead = bytes[at++];
            const follow = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : 0;
            let point = lead & (0x3f >> follow);
            let taken = 0;
            for (; taken < follow && at < end && (bytes[at] & 0xc0) === 0x80; ++taken)
                point = (point << 6) | (bytes[at++] & 0x3f);
            const lowest = [0, 0x80, 0x800, 0x10000][follow];
            if (
                follow === 0 ||
                taken < follow ||
                point < lowest ||
                point > 0x10ffff ||
                (point >= 0xd800 && point < 0xe000)
            )
                point = 0xfffd;
            if (point >= 0x10000)
                units.push(
                    0xd800 + ((point - 0x10000) >> 10),
                    0xdc00 + ((point - 0x10000) & 0x3ff),
                );
            else units.push(point);
        }
        text += String.fromCharCode.apply(null, units);
    }
    return text;
}

export { decodeUtf8, encodeUtf8 };
