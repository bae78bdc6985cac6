// What the library offers, asked of the library itself: it refuses an option it does not know, or
// one a kind does not take, with a TypeError.

function offers(call) {
    try {
        call();
        return true;
    } catch (problem) {
        return !(problem instanceof TypeError);
    }
}

// The draw options each kind takes, and the reasons its numbers can be made to fail for, by kind
// name: the library's own tables.
export function optionsByKind(nadrevo) {
    return new Map(nadrevo.kinds().map(({ name, options }) => [name, options]));
}

export function reasonsByKind(nadrevo) {
    return new Map(nadrevo.kinds().map(({ name, invalid }) => [name, invalid]));
}

// The parts of the page for features the library may not have yet.
export function features(nadrevo) {
    return {
        invalid: offers(() => nadrevo.generate({ invalid: 'length' })),
        'check-rule': offers(() => nadrevo.validate('', { rule: 'legacy' })),
        clean: offers(() => nadrevo.validate('', { clean: true })),
        complete: typeof nadrevo.complete === 'function',
        people: typeof nadrevo.person === 'function',
    };
}
