// Small helpers over the document: building elements, placing the text table's texts, and the
// clipboard and downloads.

export function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name in made) made[name] = value;
        else made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
}

// A text of the table by a dotted key, such as "columns.line".
export function lookUp(table, key) {
    return key.split('.').reduce((at, part) => at[part], table);
}

// The table's texts into every element that names one, and its labels into those that name one.
export function placeTexts(root, table) {
    for (const each of root.querySelectorAll('[data-text]'))
        each.textContent = lookUp(table, each.dataset.text);
    for (const each of root.querySelectorAll('[data-label]'))
        each.setAttribute('aria-label', lookUp(table, each.dataset.label));
}

// A select's options anew, keeping its value where it still has it; an option in a language of
// its own carries it.
export function fillSelect(select, choices) {
    const kept = select.value;
    select.replaceChildren(
        ...choices.map(([value, text, lang]) =>
            element('option', { value, ...langOf(lang) }, text),
        ),
    );
    if (choices.some(([value]) => value === kept)) select.value = kept;
}

// How long a copy button shows what became of its copy.
const markShownFor = 1500;
const markTimers = new WeakMap();

// Copies the text, and tells what became of it on the button itself for a moment, where the eye
// is, and once in the page's one polite live region, for a screen reader: a refused clipboard
// as much as a copy, so that no refusal is left unhandled.
export async function copyWithFeedback(button, text, t, announcement) {
    let copied = true;
    try {
        await navigator.clipboard.writeText(text);
    } catch {
        copied = false;
    }
    if (!markTimers.has(button)) button.dataset.caption = button.textContent;
    clearTimeout(markTimers.get(button));
    button.textContent = copied ? t.copiedMark : t.copyFailedMark;
    markTimers.set(
        button,
        setTimeout(() => {
            button.textContent = button.dataset.caption;
            markTimers.delete(button);
        }, markShownFor),
    );
    document.getElementById('announce').textContent = copied ? announcement : t.copyFailed;
}

// The lang property of an element in the language given, or none where it is the page's own.
export function langOf(lang) {
    return lang ? { lang } : {};
}

export function download(name, text, type) {
    const address = URL.createObjectURL(new Blob([text], { type }));
    const link = element('a', { href: address, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    // The download has its bytes once the click has been handled.
    setTimeout(() => URL.revokeObjectURL(address), 0);
}

// A number in a list, with a button that copies it; a click on the list finds the number in the
// button's value.
export function numberItem(number, copyCaption, copyLabel, ...more) {
    const line = element(
        'span',
        {},
        element('code', {}, number),
        element('button', { type: 'button', value: number, 'aria-label': copyLabel }, copyCaption),
        ...more,
    );
    return element('li', {}, line);
}

// The choices shown in a part of a form, as "label: value" for each field in view, for a printed
// list to say what it was made or judged with.
export function chosenText(root, t) {
    return [...root.querySelectorAll('.field:not([hidden])')]
        .map((field) => {
            const control = field.querySelector('input, select');
            if (!control) return null;
            const label = field.querySelector('label').textContent;
            if (control.type === 'checkbox') return `${label}: ${control.checked ? t.yes : t.no}`;
            const value =
                control.tagName === 'SELECT' ? control.selectedOptions[0]?.text : control.value;
            return `${label}: ${value}`;
        })
        .filter(Boolean)
        .join('; ');
}
