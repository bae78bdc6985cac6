// nadrevo/fast-check: arbitraries of numbers of every kind, which shrink toward a kind's first
// numbers.
import type { Arbitrary } from 'fast-check';
import type { IndexOptions, InvalidReason, KindOptions } from 'nadrevo';

/** Valid numbers of the kind, with the options generate takes. */
export function number(options?: IndexOptions): Arbitrary<string>;

/**
 * Numbers of the kind, with its options, that validation rejects for the reason ('any' unless
 * given) and that no kind accepts.
 */
export function invalidNumber(
    options?: KindOptions & { reason?: InvalidReason; invalid?: never },
): Arbitrary<string>;
