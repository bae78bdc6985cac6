// The Decode and Complete sections: one number in, what it tells or its full forms out.

import { copyWithFeedback, element, numberItem } from './dom.js';

// A decoded value as the page shows it: the names the text table gives, the rest as decoded.
function shown(t, key, value) {
    if (key === 'kind') return t.kinds[value];
    if (key === 'sex') return t.sexes[value];
    if (key === 'valid') return value ? t.yes : t.no;
    if (key === 'reason') return t.reasons[value];
    return String(value);
}

export function makeDecodeView(page, nadrevo) {
    const input = document.getElementById('decode-input');
    const result = document.getElementById('decode-result');

    function show() {
        const t = page.text;
        const text = input.value;
        result.replaceChildren();
        if (text.trim() === '') return;
        for (const [key, value] of Object.entries(nadrevo.decode(text)))
            if (value !== null && value !== '')
                result.append(
                    element('dt', { 'data-key': key }, t.decodeFields[key] ?? key),
                    element('dd', { 'data-value': JSON.stringify(value) }, shown(t, key, value)),
                );
    }

    input.addEventListener('input', show);
    return { render: show };
}

export function makeCompleteView(page, nadrevo) {
    const input = document.getElementById('complete-input');
    const list = document.getElementById('complete-result');

    function show() {
        const t = page.text;
        if (input.value.trim() === '') return list.replaceChildren();
        const { numbers, message } = nadrevo.complete(input.value);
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
