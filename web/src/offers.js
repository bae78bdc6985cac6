// What the library offers, asked of the library itself: it refuses an option it does not know, or
// one a kind does not take, with a TypeError.

import { defaults, kindOptions } from './options.js';

function offers(call) {
    try {
        call();
        return true;
    } catch (problem) {
        return !(problem instanceof TypeError);
    }
}

// The draw options each kind takes, by kind name.
export function optionsByKind(nadrevo) {
    return new Map(
        nadrevo
            .kinds()
            .map(({ name }) => [
                name,
                kindOptions.filter((option) =>
                    offers(() => nadrevo.generate({ kind: name, [option]: defaults[option] })),
                ),
            ]),
    );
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
