"""generate --format xlsx, read back as spreadsheets read it: by a workbook reader, whose every
cell must be text equal to the CSV's field, and by LibreOffice, whose CSV of the workbook must
be the CLI's own, leading zeros and all."""

import io
import os
import subprocess
import sys
import tempfile

import openpyxl

CLI = sys.argv[1]


def run(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, check=True).stdout


def workbook_rows(data):
    sheet = openpyxl.load_workbook(io.BytesIO(data)).active
    cells = [list(row) for row in sheet.iter_rows()]
    for row in cells:
        for cell in row:
            assert cell.data_type == "s" and cell.number_format == "@", cell
    return [[cell.value for cell in row] for row in cells]


def csv_rows(data):
    import csv

    return list(csv.reader(io.StringIO(data.decode())))


def through_libreoffice(data, folder):
    book = os.path.join(folder, "numbers.xlsx")
    with open(book, "wb") as file:
        file.write(data)
    subprocess.run(
        [
            "soffice",
            f"-env:UserInstallation=file://{folder}/profile",
            "--headless",
            "--convert-to",
            "csv:Text - txt - csv (StarCalc):44,34,76",
            "--outdir",
            folder,
            book,
        ],
        capture_output=True,
        check=True,
        timeout=120,
    )
    with open(os.path.join(folder, "numbers.csv"), "rb") as file:
        return file.read()


def main():
    # Business numbers and donation codes: about one in ten begins with 0. Resident numbers
    # carry the region's Chinese name and a comma-free category.
    cases = [
        ["--kind", "business", "--count", "1000", "--seed", "5"],
        ["--kind", "donation-code", "--count", "200", "--seed", "5"],
        ["--kind", "resident", "--count", "50", "--seed", "5"],
        ["--kind", "business", "--invalid", "length", "--count", "20", "--seed", "5"],
    ]
    with tempfile.TemporaryDirectory() as folder:
        for arguments in cases:
            csv = run("generate", *arguments, "--format", "csv")
            xlsx = run("generate", *arguments, "--format", "xlsx")
            assert workbook_rows(xlsx) == csv_rows(csv), arguments
            if "business" in arguments and "--invalid" not in arguments:
                zeros = sum(row[0].startswith("0") for row in csv_rows(csv)[1:])
                assert zeros > 50, zeros
            # LibreOffice writes CRLF line ends.
            assert through_libreoffice(xlsx, folder).replace(b"\r\n", b"\n") == csv, arguments

    refused = subprocess.run(
        [CLI, "generate", "--count", "1048576", "--format", "xlsx"], capture_output=True
    )
    assert refused.returncode == 2 and b"at most 1048575" in refused.stderr, refused


if __name__ == "__main__":
    main()
