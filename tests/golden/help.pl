Składnia: wesole [OPCJA]... [PLIK]...
    albo: wesole [OPCJA]... --files0-from=P
Sprawdza dla każdej z pierwszych 2001 liczb całkowitych z każdego PLIKU (lub
tylu, ile podaje --integers), czy jest wesoła (czy powtarzane sumowanie
kwadratów jej cyfr prowadzi do 1), a dla każdej wesołej, czy jest pierwsza.

Jeżeli nie podano PLIKU, czytany jest plik liczby.txt z bieżącego katalogu.
Jeżeli PLIK to „-”, czytane jest standardowe wejście.

Przy dwóch lub więcej plikach każdy jest sprawdzany osobno, a jego wynik
oznaczony nazwą pliku: ślad pod wierszem „==> PLIK <==”; liczniki z --counts
w wierszu z nazwą pliku, a na końcu wiersz z sumami; tabela z nazwą pliku
w pierwszej kolumnie, „file”. Plik, którego nie można odczytać, jest
zgłaszany, a sprawdzany jest następny.

  -n, --integers=N  sprawdzenie pierwszych N liczb całkowitych (wszystkich,
                    gdy N to „all”), z wypisywaniem wyniku w trakcie czytania
  -c, --counts      wypisanie tylko obu liczników, rozdzielonych tabulatorem,
                    i znaku nowego wiersza
  -l, --list        wypisanie zamiast śladu tabeli (jeden wiersz na liczbę)
  -j, --jobs=N      z --integers: sprawdzanie w N wątkach; domyślnie w tylu,
                    ile jest rdzeni do użycia, najwyżej 8
      --files0-from=P
                    sprawdzenie plików o nazwach podanych w pliku P (każda
                    nazwa zakończona bajtem NUL); gdy P to „-”, nazwy są
                    czytane ze standardowego wejścia
      --help        wyświetlenie tego opisu i zakończenie
      --version     wyświetlenie informacji o wersji i zakończenie

Liczby są rozdzielone białymi znakami i zapisane bajtowo (ASCII, UTF-8 itp.)
albo w UTF-16, jeśli wskazuje na to znak BOM; bajt 0x1A (Ctrl-Z) na końcu
pliku jest pomijany. Gdy PLIKU nie ma, proponowany jest plik o podobnej nazwie.

Ślad (dla każdej liczby kropka na każdy krok sumowania kwadratów cyfr,
wartość końcowa 1 lub 4 i tabulator, a potem liczba wesołych, tabulator
i liczba wesołych liczb pierwszych) albo tabela trafia na standardowe
wyjście, a komunikaty na standardowe wyjście błędów. Słowa tabeli są
angielskie w każdym języku.

Bez --integers całe wejście jest czytane i sprawdzane przed wypisaniem wyniku.
Z tą opcją wynik jest wypisywany na bieżąco, a gdy terminalem jest tylko
standardowe wyjście błędów, przy dłuższym działaniu pokazywany jest tam postęp.

Komunikaty są w języku wskazanym przez LANGUAGE, LC_ALL, LC_MESSAGES lub
LANG, jeśli istnieje tłumaczenie na ten język (dostępne jest polskie).

Kod zakończenia: 0, gdy wszystkie wyniki zostały zapisane; 1 przy błędnych
danych albo nieudanym odczycie lub zapisie; 2 przy błędnym wywołaniu.

Pełna dokumentacja: man wesole
