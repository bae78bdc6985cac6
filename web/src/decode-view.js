// The Decode and Complete sections: one number in, what it tells or its full forms out.

import { copyWithFeedback, element, langOf, numberItem } from './dom.js';

// A decoded value as the page shows it: the names the text table gives, the phrases in the
// language the library was asked in, the rest as decoded.
function shown(t, key, value) {
    if (key === 'kind') return t.kinds[value];
    if (key === 'valid') return value ? t.yes : t.no;
    if (key === 'reason') return t.reasons[value];
    return String(value);
}

// The number's check sum worked out step by step, as the library works it out: a row a term,
// the sum, and what dividing it leaves.
function explained(t, nadrevo, text, regionOf) {
    const sum = nadrevo.checkSum(text);
    if (!sum) return [element('p', {}, t.explainNone)];
    const { number, kind } = nadrevo.decode(text);
    const business = kind === 'business';
    const rows = sum.terms.map(({ place, digit, weight, counted }) => {
        const product = digit * weight;
        return element(
            'tr',
            {},
            element('td', {}, number[place]),
            element('td', {}, `${digit} × ${weight}`),
            element(
                'td',
                {},
                product === counted ? String(counted) : t.digitsAdded(product, counted),
            ),
        );
    });
    const columns = t.explainColumns;
    // The sums with what they are, for a reader in either language and a test alike.
    const sums = [
        element(
            'p',
            { 'data-sum': sum.sum, 'data-divisor': sum.divisor, 'data-passes': sum.passes },
            t.sumLine(sum.sum, sum.divisor, sum.passes),
        ),
    ];
    if (sum.other_sum !== null)
        sums.push(
            element('p', { 'data-sum': sum.other_sum }, t.otherSumLine(sum.other_sum, sum.divisor)),
        );
    return [
        element(
            'p',
            {},
            business
                ? t.businessRuleLine(sum.divisor)
                : t.letterCode(number[0], regionOf(number[0]).code),
        ),
        element(
            'table',
            { id: 'explain-table' },
            element('caption', {}, t.explainSteps(number)),
            element(
                'thead',
                {},
                element(
                    'tr',
                    {},
                    ...[
                        columns.character,
                        `${columns.digit} × ${columns.weight}`,
                        columns.counted,
                    ].map((name) => element('th', { scope: 'col' }, name)),
                ),
            ),
            element('tbody', {}, ...rows),
        ),
        ...sums,
    ];
}

// The 26 letters with their codes and places, as the library lists them; the places' names are
// Chinese in either language.
function regionRows(t, rows) {
    return rows.map(({ letter, code, region, today, issued }) =>
        element(
            'tr',
            {},
            element('td', {}, letter),
            element('td', {}, String(code)),
            element('td', { lang: 'zh-Hant-TW' }, region),
            element('td', { lang: 'zh-Hant-TW' }, today),
            element('td', {}, issued ? t.yes : t.no),
        ),
    );
}

export function makeDecodeView(page, nadrevo) {
    const input = document.getElementById('decode-input');
    const result = document.getElementById('decode-result');
    const steps = document.getElementById('explain-steps');
    const regions = document.querySelector('#region-table tbody');
    const table = nadrevo.regions();
    const byLetter = new Map(table.map((row) => [row.letter, row]));

    function show() {
        const t = page.text;
        const text = input.value;
        result.replaceChildren();
        steps.replaceChildren(...explained(t, nadrevo, text, (letter) => byLetter.get(letter)));
        if (text.trim() === '') return;
        // The facts a reader is told, with their names; the codes beside them are for programs.
        for (const [key, value] of Object.entries(nadrevo.decode(text, { lang: t.libraryLang })))
            if (value !== null && value !== '' && key in t.decodeFields)
                result.append(
                    element('dt', { 'data-key': key }, t.decodeFields[key]),
                    element(
                        'dd',
                        {
                            'data-value': JSON.stringify(value),
                            // Region names are Chinese on the English page too.
                            ...langOf(key.startsWith('region') ? t.placesLang : undefined),
                        },
                        shown(t, key, value),
                    ),
                );
    }

    input.addEventListener('input', show);
    return {
        render() {
            const t = page.text;
            regions.replaceChildren(...regionRows(t, nadrevo.regions({ lang: t.libraryLang })));
            show();
        },
    };
}

export function makeCompleteView(page, nadrevo) {
    const input = document.getElementById('complete-input');
    const list = document.getElementById('complete-result');

    function show() {
        const t = page.text;
        if (input.value.trim() === '') return list.replaceChildren();
        const { numbers, message } = nadrevo.complete(input.value, { lang: t.libraryLang });
        list.replaceChildren(
            ...(numbers.length
                ? numbers.map((number) => numberItem(number, t.copy, t.copyNumber(number)))
                : [element('li', {}, t.reasonWithMessage(t.completeNone, message))]),
        );
    }

    input.addEventListener('input', show);
    list.addEventListener('click', (event) => {
        const button = event.target.closest('button');
        if (button)
            copyWithFeedback(button, button.value, page.text, page.text.copied(button.value));
    });
    return { render: show };
}
