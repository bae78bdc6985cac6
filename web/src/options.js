// The Generate form's options, and how they sit in the page's address so that a shared link
// gives the same numbers again.

export const maxCount = 10000;

export const defaults = {
    kind: 'national',
    region: 'any',
    sex: 'any',
    category: 'any',
    rule: 'both',
    count: '10',
    seed: '',
    unique: false,
    invalid: '',
};

// The options a kind may take besides those every kind takes.
export const kindOptions = ['region', 'sex', 'category', 'rule'];

// Options and language from a query string; unknown keys are ignored, and the form itself
// refuses values it does not offer.
export function readQuery(search) {
    const query = new URLSearchParams(search);
    const options = { ...defaults };
    for (const key of Object.keys(defaults)) {
        const value = query.get(key);
        if (value !== null)
            options[key] = typeof defaults[key] === 'boolean' ? value === '1' : value;
    }
    return { options, language: query.get('lang') };
}

// The query for options as drawn (the seed the numbers came from) and a language; only the
// options the kind takes.
export function writeQuery(options, takes, language) {
    const query = new URLSearchParams();
    query.set('kind', options.kind);
    for (const key of kindOptions) if (takes.includes(key)) query.set(key, options[key]);
    query.set('count', options.count);
    query.set('seed', options.seed);
    if (options.unique) query.set('unique', '1');
    if (options.invalid) query.set('invalid', options.invalid);
    query.set('lang', language);
    return `?${query}`;
}

// Whole numbers only, as the command line takes them: no sign, no exponent, no blanks.
export function wholeNumber(text, max) {
    if (!/^[0-9]{1,10}$/.test(text)) return null;
    const value = Number(text);
    return value <= max ? value : null;
}

// The library's options for a draw of the form's options with a seed.
export function drawOptions(options, takes, count, seed) {
    const draw = { kind: options.kind, count, seed, unique: options.unique };
    for (const key of kindOptions) if (takes.includes(key)) draw[key] = options[key];
    if (options.invalid) draw.invalid = options.invalid;
    return draw;
}
