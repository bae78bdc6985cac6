// The numbers as nadrevo-cli writes them: generated numbers as CSV and JSON lines, and judged
// lines as validate's JSON lines, byte for byte.

// What a generated number tells of its holder, in the order the CLI writes it.
const holderFacts = ['letter', 'region', 'sex', 'category', 'rules'];

// The reasons of texts the CLI names on its error stream rather than show back.
export const hiddenReasons = ['blank', 'too-long', 'nul-byte', 'not-utf8', 'control-character'];

function factsOf(decoded) {
    return holderFacts.filter((key) => decoded[key] != null).map((key) => [key, decoded[key]]);
}

function csvField(text) {
    return /[",]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

export function csvOf(numbers, decode) {
    const rows = numbers.map((number) => [
        number,
        ...factsOf(decode(number)).map(([, value]) => csvField(value)),
    ]);
    const header = ['number', ...factsOf(decode(numbers[0])).map(([key]) => key)];
    return [header, ...rows].map((row) => `${row.join(',')}\n`).join('');
}

export function jsonLinesOf(numbers, decode) {
    return numbers
        .map(
            (number) =>
                `${JSON.stringify(Object.fromEntries([['number', number], ...factsOf(decode(number))]))}\n`,
        )
        .join('');
}

export function validationLinesOf(results) {
    return results
        .filter((result) => !hiddenReasons.includes(result.reason))
        .map(
            ({ number, valid, kind, reason, message }) =>
                `${JSON.stringify({ number, valid, kind, reason, message })}\n`,
        )
        .join('');
}
