// The numbers as nadrevo-cli writes them: generated numbers as CSV and JSON lines, and judged
// lines as validate's JSON lines, byte for byte.

// What a generated number tells of its holder, in the order the CLI writes it.
const holderFacts = ['letter', 'region', 'sex', 'category', 'rules'];

// The reasons of texts the CLI writes escaped and names on its error stream too.
export const hiddenReasons = ['blank', 'too-long', 'nul-byte', 'not-utf8', 'control-character'];

function factsOf(decoded) {
    return holderFacts.filter((key) => decoded[key] != null).map((key) => [key, decoded[key]]);
}

function csvField(text) {
    return /[",]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The rows of a table of generated numbers, header first, as the CLI writes them to CSV and to a
// workbook: numbers made to fail carry the reason validation gives instead of their facts.
export function rowsOf(numbers, decode, reasons) {
    return reasons
        ? [['number', 'reason'], ...numbers.map((number, at) => [number, reasons[at]])]
        : [
              ['number', ...factsOf(decode(numbers[0])).map(([key]) => key)],
              ...numbers.map((number) => [
                  number,
                  ...factsOf(decode(number)).map(([, value]) => value),
              ]),
          ];
}

// A byte-order mark first, as the CLI's --bom writes it, so that Excel reads the file as UTF-8.
export function csvOf(rows, bom) {
    return (bom ? '\ufeff' : '') + rows.map((row) => `${row.map(csvField).join(',')}\n`).join('');
}

export function jsonLinesOf(numbers, decode, reasons) {
    const record = reasons
        ? (number, at) => ({ number, reason: reasons[at] })
        : (number) => Object.fromEntries([['number', number], ...factsOf(decode(number))]);
    return numbers.map((number, at) => `${JSON.stringify(record(number, at))}\n`).join('');
}

// A JSON string with every character past ASCII escaped, as the CLI writes a text it cannot show
// back.
function escapedJson(text) {
    return JSON.stringify(text).replace(
        /[\u0080-\uffff]/g,
        (unit) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, '0')}`,
    );
}

// A record a line, with its number; the input as typed follows the number when the text was
// cleaned. A line too long to read is a record without its text, as the CLI keeps none of it.
export function validationLinesOf(results) {
    return results
        .map(({ number, input, valid, kind, reason, message }, at) => {
            const hidden = hiddenReasons.includes(reason);
            const text = hidden ? escapedJson : JSON.stringify;
            const typed =
                input === undefined || reason === 'too-long' ? '' : `,"input":${text(input)}`;
            const rest = JSON.stringify({ valid, kind, reason, message, line: at + 1 });
            const shown = reason === 'too-long' ? '' : number;
            return `{"number":${text(shown)}${typed},${rest.slice(1)}\n`;
        })
        .join('');
}

// People or companies as nadrevo-cli person and company write them: CSV under the header of the
// records' keys, and JSON lines.
export function recordsCsvOf(records) {
    const keys = Object.keys(records[0]);
    return csvOf([keys, ...records.map((record) => keys.map((key) => record[key]))], false);
}

export function recordsJsonLinesOf(records) {
    return records.map((record) => `${JSON.stringify(record)}\n`).join('');
}
